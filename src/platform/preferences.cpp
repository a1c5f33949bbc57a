#include "platform/preferences.h"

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

constexpr double kLargestFloat = std::numeric_limits<float>::max();
// A profile holds a few kilobytes. This leaves room for years of keys, and keeps out what is no profile.
constexpr std::uintmax_t kLargestFileBytes = 64 * 1024 * 1024;
// The game writes nothing nested; this is deep enough for any hand edit, and shallow enough for every reader.
constexpr int kDeepestNesting = 100;

bool FitsInt(double number) {
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Whole numbers are ints, as the store wrote them, also when they are written as 12345.0.
std::optional<Preferences::Value> NumberOf(double number) {
  if (!std::isfinite(number) || std::abs(number) > kLargestFloat) return std::nullopt;
  if (number == std::trunc(number) && FitsInt(number)) return static_cast<int>(number);
  return static_cast<float>(number);
}

// True and false are kept as the ints 1 and 0, which is how the store writes a flag.
std::optional<Preferences::Value> ValueOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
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
  return Shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& data_folder, std::shared_ptr<DataTroubles> troubles)
    : path_(data_folder / "preferences.json"), troubles_(std::move(troubles)) {
  FileRead read = ReadRegularFile(path_, kLargestFileBytes);
  if (read.outcome == FileRead::Outcome::Missing) return;
  if (read.outcome == FileRead::Outcome::Refused) {
    LogError(path_.string() + " " + read.why);
    SetDamagedFileAside(DataTroubles::Cause::DamagedProfile, "starting on defaults");
    return;
  }
  Load(std::move(read.bytes));
}

template <>
std::optional<std::string> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
  if (const int* number = std::get_if<int>(&found->second)) return std::to_string(*number);
  return nlohmann::json(std::get<float>(found->second)).dump();
}

template <>
std::optional<float> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  const std::optional<double> number = found == values_.end() ? std::nullopt : NumberIn(found->second);
  if (!number || std::abs(*number) > kLargestFloat) return std::nullopt;
  return static_cast<float>(*number);
}

template <>
std::optional<int> Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  const std::optional<double> number = found == values_.end() ? std::nullopt : NumberIn(found->second);
  if (!number || !FitsInt(std::trunc(*number))) return std::nullopt;
  return static_cast<int>(std::trunc(*number));
}

void Preferences::Load(std::string text) {
  const JsonEntries entries = ReadJsonEntries(text, kDeepestNesting);
  as_read_ = std::move(text);
  if (!entries.isWholeObject) {
    if (entries.readable.empty()) {
      SetDamagedFileAside(DataTroubles::Cause::DamagedProfile, "starting on defaults");
      return;
    }
    kept_as_ = SetDamagedFileAside(DataTroubles::Cause::PartlyDamaged, "what can still be read of it is kept");
    is_partly_read_ = true;
  }
  for (const auto& [key, value] : entries.readable) {
    if (std::optional<Value> readable = ValueOf(value)) {
      values_[key] = std::move(*readable);
    } else {
      Refuse(key, "holds " + Describe(value) + ", which the game cannot use");
    }
  }
  for (const auto& [key, why] : entries.unreadable) Refuse(key, why);
}

// A link that leads nowhere also takes its name.
std::filesystem::path Preferences::NextAsidePath() const {
  std::error_code error;
  std::filesystem::path aside;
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

std::filesystem::path Preferences::SetDamagedFileAside(DataTroubles::Cause cause, std::string_view what_follows) {
  const std::filesystem::path aside = NextAsidePath();
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  LogError(path_.string() + " is damaged; " + std::string(what_follows) + ". " +
           (error ? "It cannot be moved, so nothing will be saved." : "It is kept as " + aside.string()));
  const std::filesystem::path kept = error ? path_ : aside;
  troubles_->Report({cause, kept});
  if (error) StopWriting();
  return kept;
}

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

void Preferences::Refuse(const std::string& key, std::string_view why) {
  if (!values_.contains(key) && !refused_.insert(key).second) return;  // It has gone, and been told, already.
  LogError(path_.string() + ": \"" + Shortened(key) + "\" " + std::string(why) + "; it starts afresh");
  has_changed_ |= values_.erase(key) > 0;
  KeepTheFileAsItWas();
  troubles_->Report({DataTroubles::Cause::PartlyDamaged, *kept_as_, {key}});
}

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
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  has_changed_ = true;
}

void Preferences::Delete(const std::string& key) { has_changed_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
  values_.clear();
  has_changed_ = true;
}

void Preferences::Flush() {
  if (!has_changed_ || !may_write_) return;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  try {
    WriteFileAtomically(path_, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    has_changed_ = false;
    if (std::exchange(is_failing_, false)) LogInfo("the preferences are saved again");
  } catch (const std::runtime_error& error) {
    // Every write tries again, and says so only when the last one worked.
    if (!std::exchange(is_failing_, true)) LogError(std::string("cannot save the preferences: ") + error.what());
    troubles_->Report({DataTroubles::Cause::CannotSave, path_.parent_path()});
  }
}

}  // namespace quillory
