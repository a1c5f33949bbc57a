/*
 * Holds the preferences in memory as ints, floats and texts, and mirrors them in one JSON file.
 * The constructor reads the file and Load sorts its entries into values and refused keys. Setting
 * and deleting touch only the map and mark it as changed, and Flush then writes the whole map.
 * Before a file with unusable content can be replaced, it is moved or copied aside; if that fails,
 * may_write_ goes false and Flush does nothing. The Find variants convert between the kinds on
 * reading, so a number stored as a text can still be read as a number.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"
#include "platform/json_entries.h"

namespace quillory {
namespace {

// A double, so that a number can be compared with it before it is narrowed to a float.
constexpr double kLargestFloat = std::numeric_limits<float>::max();
// A profile holds a few kilobytes. This leaves room for the 15 MiB cross-promotion version that an older release
// stored whole, and keeps the start short: of a larger file, only this much of its start is read.
constexpr std::uintmax_t kLargestFileBytes = 16 * 1024 * 1024;
// Of many keys that start afresh at once, the log names this many.
constexpr std::size_t kKeysNamed = 5;

// A double holds both bounds exactly, and NaN fails both comparisons. 2147483647.5 does not fit,
// so a caller that wants the fraction dropped truncates first.
bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Whole numbers are ints, as the store wrote them, also when they are written as 12345.0, and so is one that becomes
// whole as a float: the store writes that float as a whole number, which the next start reads as an int.
std::optional<Preferences::Value> NumberOf(double number) {
  // Has to precede the casts, since casting a double beyond the range of the target type is
  // undefined.
  if (!std::isfinite(number) || std::abs(number) > kLargestFloat) return std::nullopt;
  if (number == std::trunc(number) && FitsInt(number)) return static_cast<int>(number);
  const float kept = static_cast<float>(number);
  // 16777216.5 is not whole as a double, but its nearest float is 16777216, so it is kept as that
  // int. 3000000000.0 is whole but too large for an int, and stays a float.
  if (kept == std::trunc(kept) && FitsInt(kept)) return static_cast<int>(kept);
  return kept;
}

// True and false are kept as the ints 1 and 0, which is how the store writes a flag. A text is moved out of `value`.
std::optional<Preferences::Value> ValueOf(nlohmann::json&& value) {
  if (value.is_string()) return std::move(value.get_ref<std::string&>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  // Has to be asked before is_number_integer, which is true of unsigned numbers too: read as
  // signed, 18446744073709551615 would become -1 and seem to fit.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return number <= std::numeric_limits<int>::max() ? std::optional<Preferences::Value>(static_cast<int>(number))
                                                     : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return FitsInt(static_cast<double>(number)) ? std::optional<Preferences::Value>(static_cast<int>(number))
                                                : std::nullopt;
  }
  if (value.is_number_float()) return NumberOf(value.get<double>());
  return std::nullopt;
}

// The number a value stands for, as a double, which holds each int and float exactly. A text
// counts if it spells a finite number.
std::optional<double> NumberIn(const Preferences::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const float* number = std::get_if<float>(&value)) return *number;
  const std::optional<double> spelt = ParseNumber<double>(std::get<std::string>(value));
  return spelt && std::isfinite(*spelt) ? spelt : std::nullopt;
}

// Short enough for a line of the log, whatever the file holds.
std::string Shortened(std::string_view text) {
  constexpr int kLongestShown = 40;
  const std::string valid = ValidUtf8(text);
  return CharacterCount(valid) > kLongestShown ? FirstCharacters(valid, kLongestShown) + "…" : valid;
}

std::string Describe(const nlohmann::json& value) {
  // Without the replacing handler, dump throws on a text that is not UTF-8, and a mere log line
  // would end the loading.
  return Shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The first few keys, and how many more there are.
std::string NamedKeys(const std::vector<std::string>& keys) {
  std::string named;
  // Of seven keys, five are named, followed by "and 2 more".
  for (std::size_t i = 0; i < std::min(keys.size(), kKeysNamed); ++i) {
    named += (i == 0 ? "\"" : ", \"") + Shortened(keys[i]) + "\"";
  }
  if (keys.size() > kKeysNamed) named += " and " + std::to_string(keys.size() - kKeysNamed) + " more";
  return named;
}

std::string Unusable(std::string_view what) { return "holds " + std::string(what) + ", which the game cannot use"; }

// The profile as the parser's own writer lays it out: one entry to a line, in the order of the keys.
std::string ProfileText(const std::map<std::string, Preferences::Value, std::less<>>& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) {
    // A size of 1 means that only the opening brace is there, so the first entry gets no comma
    // before it.
    text += text.size() == 1 ? "\n " : ",\n ";
    AppendJsonString(text, key);
    text += ": ";
    if (const std::string* held = std::get_if<std::string>(&value)) {
      AppendJsonString(text, *held);
    } else {
      // A float is widened to a double before it is written: 0.1f becomes 0.10000000149011612,
      // which reads back as the same float.
      std::visit([&](const auto& number) { text += nlohmann::json(number).dump(); }, value);
    }
  }
  return text + (values.empty() ? "}" : "\n}");
}

// What is wrong with a file that is read only in part.
std::string WhatIsWrong(const FileRead& read, const JsonEntries& entries) {
  // Asked first, because a text that was cut off also fails to parse as a whole, and the cut is
  // the real reason.
  if (read.isCut) return read.why;
  if (entries.isCutShort) {
    return "holds more than the " + std::to_string(Preferences::kMostEntries) + " entries that a profile may";
  }
  return "is damaged";
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& data_folder, std::shared_ptr<DataTroubles> troubles)
    : path_(data_folder / "preferences.json"), troubles_(std::move(troubles)) {
  FileRead read = ReadRegularFile(path_, kLargestFileBytes, WhenLarger::ReadItsStart);
  // No file is no trouble: the map stays empty and nothing is reported.
  if (read.outcome == FileRead::Outcome::Missing) return;
  if (read.outcome == FileRead::Outcome::Refused) {
    SetDamagedFileAside(DataTroubles::Cause::DamagedProfile, read.why + "; starting on defaults");
    return;
  }
  Load(std::move(read));
}

template <>
std::optional<std::string> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
  if (const int* number = std::get_if<int>(&found->second)) return std::to_string(*number);
  return nlohmann::json(std::get<float>(found->second)).dump();
}

// A text such as "1e39" spells a number but lies beyond the largest float, about 3.4e38, and so
// gives nothing.
template <>
std::optional<float> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  const std::optional<double> number = found == values_.end() ? std::nullopt : NumberIn(found->second);
  if (!number || std::abs(*number) > kLargestFloat) return std::nullopt;
  return static_cast<float>(*number);
}

// Drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2. Truncating before the range
// check lets 2147483647.5 through as 2147483647.
template <>
std::optional<int> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  const std::optional<double> number = found == values_.end() ? std::nullopt : NumberIn(found->second);
  if (!number || !FitsInt(std::trunc(*number))) return std::nullopt;
  return static_cast<int>(std::trunc(*number));
}

void Preferences::Load(FileRead read) {
  JsonEntries entries = ReadJsonEntries(read.bytes, kMostEntries);
  if (!entries.isWholeObject || read.isCut) {
    const std::string what_is_wrong = WhatIsWrong(read, entries);
    // Nested entries count as well: they cannot be used, but they show that part of the file was
    // legible, so their keys are refused one by one below.
    if (entries.readable.empty() && entries.nested.empty()) {
      SetDamagedFileAside(DataTroubles::Cause::DamagedProfile, what_is_wrong + "; starting on defaults");
      return;
    }
    // With kept_as_ set, KeepTheFileAsItWas makes no second copy when entries are refused later.
    kept_as_ = SetDamagedFileAside(DataTroubles::Cause::PartlyDamaged,
                                   what_is_wrong + "; what can still be read of it is kept");
    is_partly_read_ = true;
  }
  // Has to be in place before RefuseAll, which may write these bytes out as the copy. The entries
  // own their strings, so moving the bytes leaves them intact.
  as_read_ = std::move(read.bytes);
  std::vector<std::pair<std::string, std::string>> refusals;
  for (auto& [key, value] : entries.readable) {
    if (std::optional<Value> readable = ValueOf(std::move(value))) {
      values_[key] = std::move(*readable);
    } else {
      // `value` is still whole here: ValueOf moves out of it only for a text, and a text is never
      // refused.
      refusals.emplace_back(key, Unusable(Describe(value)));
    }
  }
  for (const auto& [key, start] : entries.nested) refusals.emplace_back(key, Unusable(Shortened(PlainLine(start))));
  for (const auto& [key, why] : entries.unreadable) refusals.emplace_back(key, why);
  RefuseAll(refusals);
}

// A link that leads nowhere also takes its name.
std::filesystem::path Preferences::NextAsidePath() const {
  std::error_code error;
  std::filesystem::path aside;
  // The empty path lets the loop run once, so the first try is ".damaged-1", then ".damaged-2" if
  // that is taken. A status that cannot be read ends the search instead of throwing.
  for (int number = 1; aside.empty() || exists(symlink_status(aside, error)); ++number) {
    aside = path_.string() + ".damaged-" + std::to_string(number);
  }
  return aside;
}

// A damaged file is never written over: when it cannot be kept elsewhere, nothing is saved.
void Preferences::StopWriting() {
  may_write_ = false;
  troubles_->Report({DataTroubles::Cause::CannotSave, path_.parent_path()});
}

std::filesystem::path Preferences::SetDamagedFileAside(DataTroubles::Cause cause, std::string_view why) {
  const std::filesystem::path aside = NextAsidePath();
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  LogError(path_.string() + " " + std::string(why) + ". " +
           (error ? "It cannot be moved, so nothing will be saved." : "It is kept as " + aside.string()));
  // After a failed move the damaged file is still at path_, so that is the place to report and to
  // return.
  const std::filesystem::path kept = error ? path_ : aside;
  troubles_->Report({cause, kept});
  if (error) StopWriting();
  return kept;
}

// Copies the bytes as they were read, not the file as it stands now. Runs once: kept_as_ is set
// whether the copy succeeds or not, and after a failure it names the original, which Flush then
// leaves alone.
void Preferences::KeepTheFileAsItWas() {
  if (kept_as_) return;
  kept_as_ = NextAsidePath();
  try {
    WriteFileAtomically(*kept_as_, as_read_);
    LogError(path_.string() + " is kept as it was in " + kept_as_->string());
  } catch (const std::runtime_error& error) {
    LogError(path_.string() + " cannot be copied, so nothing will be saved: " + error.what());
    kept_as_ = path_;
    StopWriting();
  }
}

// True if the key starts afresh through this call. A key without a value counts only the first
// time, so that it is not reported again and again.
bool Preferences::Forget(const std::string& key) {
  if (!values_.contains(key) && !refused_.insert(key).second) return false;
  // Only a value that was really erased calls for a save; a flag set earlier stays set.
  has_changed_ |= values_.erase(key) > 0;
  return true;
}

void Preferences::TellStartingAfresh(std::vector<std::string> keys) {
  // Comes before the report, which needs kept_as_, and before the next Flush can replace the file.
  KeepTheFileAsItWas();
  troubles_->Report({DataTroubles::Cause::PartlyDamaged, *kept_as_, std::move(keys)});
}

void Preferences::Refuse(const std::string& key, std::string_view why) { RefuseAll({{key, std::string(why)}}); }

// Takes the refusals together, so that they make one report however many there are. Of eight new
// ones, five get a log line each and a sixth line sums up the other three.
void Preferences::RefuseAll(const std::vector<std::pair<std::string, std::string>>& refusals) {
  std::vector<std::string> keys;
  std::vector<std::string> unnamed;
  for (const auto& [key, why] : refusals) {
    if (!Forget(key)) continue;
    keys.push_back(key);
    if (keys.size() <= kKeysNamed) {
      LogError(path_.string() + ": \"" + Shortened(key) + "\" " + why + "; it starts afresh");
    } else {
      unnamed.push_back(key);
    }
  }
  if (!unnamed.empty()) {
    LogError(path_.string() + ": " + std::to_string(unnamed.size()) + " more entries cannot be used either (" +
             NamedKeys(unnamed) + "); they start afresh");
  }
  if (!keys.empty()) TellStartingAfresh(std::move(keys));
}

void Preferences::TellLost(std::vector<std::string> keys) {
  // The filter does the forgetting itself. Keys that were refused before drop out, and if none
  // remain, nothing is copied, logged or reported.
  std::erase_if(keys, [&](const std::string& key) { return !Forget(key); });
  if (keys.empty()) return;
  LogError(path_.string() + ": " + (keys.size() == 1 ? "1 key was" : std::to_string(keys.size()) + " keys were") +
           " lost (" + NamedKeys(keys) + "); " + (keys.size() == 1 ? "it starts" : "they start") + " afresh");
  TellStartingAfresh(std::move(keys));
}

// JSON can write neither infinity nor NaN; the library would put null in their place, which Load
// refuses. An infinity keeps its sign, and NaN gives nothing, so that Set leaves the earlier value
// standing.
std::optional<float> StorableFloat(std::string_view key, float value) {
  if (std::isfinite(value)) return value;
  if (std::isnan(value)) {
    LogError("\"" + Shortened(key) + "\" is not set to a float that is not a number");
    return std::nullopt;
  }
  LogError("\"" + Shortened(key) + "\" is set to the largest float in place of an infinity");
  return std::copysign(std::numeric_limits<float>::max(), value);
}

void Preferences::Set(const std::string& key, Value value) {
  if (float* number = std::get_if<float>(&value)) {
    const std::optional<float> storable = StorableFloat(key, *number);
    if (!storable) return;
    *number = *storable;
  }
  // An equal value causes no write. The kind counts too: the int 1 and the float 1.0 differ, so
  // one replaces the other.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  has_changed_ = true;
}

void Preferences::Delete(const std::string& key) { has_changed_ |= values_.erase(key) > 0; }

// Marks a change even if the map was empty already, so the next Flush writes "{}".
void Preferences::DeleteAll() {
  values_.clear();
  has_changed_ = true;
}

void Preferences::Flush() {
  if (!has_changed_ || !may_write_) return;
  try {
    WriteFileAtomically(path_, ProfileText(values_));
    // Cleared only once the write has succeeded, so a failed one is tried again at the next Flush.
    has_changed_ = false;
    if (std::exchange(is_failing_, false)) LogInfo("the preferences are saved again");
  } catch (const std::runtime_error& error) {
    // Every write tries again, and says so only when the last one worked.
    if (!std::exchange(is_failing_, true)) LogError(std::string("cannot save the preferences: ") + error.what());
    // Reported at each failure, unlike the log line, which appears only at the first in a row.
    troubles_->Report({DataTroubles::Cause::CannotSave, path_.parent_path()});
  }
}

}  // namespace quillory
