// The profile's reader, held to the JSON parser that the game links. Where the parser reads a text as one object whose
// keys stand once each, the entry reader calls it whole, with the same keys and the same texts, numbers, flags and
// nulls; and a profile of that text is neither set aside nor partly read, and holds each value that a profile can:
// - a text as it is, a flag as the int 1 or 0;
// - a whole number within an int's range as that int, and any other number within a float's range as a float, or as
//   an int where that float is whole;
// - nothing of a null, a list, an object or any other number, which it refuses by key, and tells of.
// Where the entry reader calls a text of no list or object whole, so does the parser. And whatever text a profile was
// read from, what it writes is one JSON object, which it reads back whole and the same.
//
// Two differences are by design, and such texts are not compared: the parser takes a nul for the end of the text, and
// a number longer than any that is written is damage to the entry reader.
//
// Then the same bytes, read as a script, change that profile with Set, Delete and DeleteAll, beside a model of what it
// holds, and now and then flush it, damage some of its lines and read it again. Each typed read gives what the value
// that was set gives: an int as itself, as a float and as its digits; a float as itself, cut toward zero for an int,
// and as a text that reads back into the same float; a text as itself. Read again, the profile holds what it was left
// with, but for what the damage cost: only the entries on lines that were replaced by bytes that start no entry, and
// those from the line that the file is cut off in on, may be lost; an entry whose comma was dropped ends with its line.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/app.h"
#include "platform/json_entries.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

using Json = nlohmann::json;

// As in the entry reader.
constexpr std::size_t kLongestBareValue = 64;

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// The data folder: in memory where it can be, since every input is written, read, moved and written again.
struct Folder {
  Folder() {
    std::error_code error;
    const std::filesystem::path shared_memory = "/dev/shm";
    path = (is_directory(shared_memory, error) ? shared_memory : std::filesystem::temp_directory_path()) /
           ("quillory-profile-fuzz-" + std::to_string(getpid()));
  }
  ~Folder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }

  std::filesystem::path path;
};

// The device, so that what the profile logs stays out of the fuzzer's output.
struct Device {
  Device() : app(App::Setup{.log = [](LogLevel, std::string_view) {}}) {}

  App app;
  Folder folder;
};

// The parser's reading of a text, and whether the top level names a key twice.
struct Parsed {
  Json json;
  bool hasKeyTwice = false;
};

Parsed Parse(std::string_view text) {
  Parsed parsed;
  std::set<std::string> keys;
  const auto note = [&](int depth, Json::parse_event_t event, Json& value) {
    if (depth == 1 && event == Json::parse_event_t::key)
      parsed.hasKeyTwice |= !keys.insert(value.get<std::string>()).second;
    return true;
  };
  parsed.json = Json::parse(text, note, false);
  return parsed;
}

// Anything that a number may be written with, in a run longer than the entry reader takes for one.
bool HasLongNumber(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    run = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E' ? run + 1 : 0;
    if (run > kLongestBareValue) return true;
  }
  return false;
}

bool IsWholeInt(double number) {
  return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

// What a profile holds of a value as Find<std::string> gives it, or nothing where it refuses the value.
std::optional<std::string> HeldAsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  if (!value.is_number()) return std::nullopt;
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > std::numeric_limits<int>::max()) return std::nullopt;
    return std::to_string(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return std::to_string(number);
  }
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  if (IsWholeInt(number)) return std::to_string(static_cast<int>(number));
  const float kept = static_cast<float>(number);
  if (IsWholeInt(kept)) return std::to_string(static_cast<int>(kept));
  return Json(kept).dump();
}

void CheckEntries(std::string_view text, const Parsed& parsed, bool is_comparable) {
  const JsonEntries entries = ReadJsonEntries(text, std::numeric_limits<std::size_t>::max());
  if (entries.isWholeObject && entries.nested.empty() && text.find('\0') == std::string_view::npos) {
    Expect(parsed.json.is_object(), "the entry reader calls a text whole that the parser does not");
  }
  if (!is_comparable) return;
  Expect(entries.isWholeObject, "the entry reader calls a text damaged that the parser reads whole");
  Expect(entries.unreadable.empty(), "the entry reader finds damage in a text that the parser reads whole");
  Expect(entries.readable.size() + entries.nested.size() == parsed.json.size(), "the entry reader finds other keys");
  for (const auto& [key, value] : parsed.json.items()) {
    if (value.is_structured()) {
      Expect(entries.nested.contains(key), "the entry reader does not find a list or an object");
    } else {
      const auto found = entries.readable.find(key);
      Expect(found != entries.readable.end() && found->second == value, "the entry reader finds another value");
    }
  }
}

// Each key that the profile holds, with its value as a text.
std::map<std::string, std::string> Held(const Preferences& profile, const std::set<std::string>& keys) {
  std::map<std::string, std::string> held;
  for (const std::string& key : keys) {
    if (profile.Has(key)) held[key] = *profile.Find<std::string>(key);
  }
  return held;
}

// A profile read back from what it wrote, and what it holds.
struct ReadBack {
  std::unique_ptr<Preferences> profile;
  std::map<std::string, std::string> held;
};

ReadBack CheckProfile(const std::filesystem::path& folder, std::string_view text, const Parsed& parsed,
                      bool is_comparable) {
  const std::filesystem::path file = folder / "preferences.json";
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder);
  WriteFileAtomically(file, text);

  // Every key that the profile may hold: those of the text, as far as its reader gets.
  std::set<std::string> keys;
  for (const auto& [key, value] : ReadJsonEntries(text, Preferences::kMostEntries).readable) keys.insert(key);

  const auto troubles = std::make_shared<DataTroubles>();
  Preferences profile(folder, troubles);
  if (is_comparable && parsed.json.size() <= Preferences::kMostEntries) {
    Expect(!profile.IsPartlyRead(), "a profile that the parser reads whole is read only in part");
    Expect(exists(file), "a profile that the parser reads whole is set aside");
    std::set<std::string> refused;
    for (const auto& [key, value] : parsed.json.items()) {
      const std::optional<std::string> held = HeldAsText(value);
      if (held) {
        Expect(profile.Find<std::string>(key) == held, "a profile holds another value than the parser reads");
      } else {
        Expect(!profile.Has(key), "a profile holds a value that it cannot use");
        refused.insert(key);
      }
    }
    const std::optional<DataTroubles::Trouble> told = troubles->TakeUntold();
    Expect(told.has_value() == !refused.empty(), "a profile tells of refused values where there are none, or not");
    if (told) {
      Expect(told->cause == DataTroubles::Cause::PartlyDamaged, "a profile of refused values is told as damaged");
      Expect(std::set<std::string>(told->keys.begin(), told->keys.end()) == refused, "a profile tells of other keys");
    }
  }

  // What it writes, it reads back whole and the same.
  const std::map<std::string, std::string> held = Held(profile, keys);
  profile.Flush();
  const std::optional<std::string> written = ReadFile(file, std::numeric_limits<std::uintmax_t>::max());
  Expect(written.has_value(), "a profile was not written");
  const Parsed reread = Parse(*written);
  Expect(reread.json.is_object() && !reread.hasKeyTwice && reread.json.size() == held.size(),
         "a profile writes other than one JSON object of the keys that it holds");
  for (const auto& [key, value] : held) Expect(reread.json.contains(key), "a profile writes other keys than it holds");
  const auto troubles_again = std::make_shared<DataTroubles>();
  auto again = std::make_unique<Preferences>(folder, troubles_again);
  Expect(!troubles_again->HasUntold(), "a profile that the game wrote is not read back whole");
  Expect(Held(*again, keys) == held, "a profile that the game wrote is read back with other values");
  return {std::move(again), held};
}

// A value that a profile was left with.
struct Entry {
  Preferences::Value value;
  // Of a text, the numbers that it spells, as they were read when it was set: the same at every start.
  std::optional<int> whole;
  std::optional<float> number;
};

// A profile, changed by a script of the fuzzer's bytes beside a model of what it holds.
class Changes {
 public:
  // A profile of `folder` that was read back from what it wrote.
  Changes(const std::filesystem::path& folder, ReadBack read_back, FuzzedDataProvider& bytes)
      : folder_(folder), bytes_(bytes), profile_(std::move(read_back.profile)) {
    for (const auto& [key, text] : read_back.held) {
      const std::optional<int> whole = profile_->Find<int>(key);
      // A text that spells an int reads as that int does, and nothing tells the two apart.
      model_[key] = whole && std::to_string(*whole) == text ? Entry{*whole} : TextEntry(key, text);
    }
  }

  void Run() {
    for (int step = 0; step < kMostSteps && bytes_.remaining_bytes() > 0; ++step) Step();
    ReadAgain(false);
  }

 private:
  // So that a long input still runs in a moment: each reading again writes and reads the file.
  static constexpr int kMostSteps = 200;
  static constexpr int kMostReadings = 3;

  void Step() {
    switch (bytes_.ConsumeIntegralInRange(0, 10)) {
      case 0: return Delete(Key());
      case 1: {
        if (bytes_.ConsumeIntegralInRange(0, 7) > 0) return;  // Seldom, since it leaves little to look at.
        profile_->DeleteAll();
        model_.clear();
        return;
      }
      case 2: return Check(Key());
      case 3: {
        if (readings_ < kMostReadings) ReadAgain(bytes_.ConsumeBool());
        return;
      }
      case 4: return Set(Key(), bytes_.ConsumeIntegral<int>());
      case 5: return Set(Key(), Float());
      case 6: return Set(Key(), static_cast<float>(bytes_.ConsumeIntegralInRange(-1000, 1000)) / 8);
      // A flush that is not read again, so that the next one writes only what has changed since.
      case 7: return profile_->Flush();
      default: return Set(Key(), Text());
    }
  }

  // Mostly a few that meet one another, now and then any.
  std::string Key() {
    constexpr const char* kKeys[] = {"COINS", "PLAYER_NAME", "a", "b"};
    const auto pick = bytes_.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys));
    return pick < std::size(kKeys) ? kKeys[pick] : Text();
  }

  // Any float, or one at the edges: those that JSON has no word for, those that its writer might round, and a whole
  // one beyond any int.
  float Float() {
    using Limits = std::numeric_limits<float>;
    constexpr float kEdges[] = {
        Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), Limits::max(), Limits::denorm_min(), -0.f, 0.1f,
        2147483648.f};
    if (bytes_.ConsumeBool()) return std::bit_cast<float>(bytes_.ConsumeIntegral<std::uint32_t>());
    return kEdges[bytes_.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
  }

  // UTF-8 of what the writer escapes, and of what it does not: a text that is no UTF-8 is not written as it is.
  std::string Text() {
    constexpr std::string_view kPieces[] = {
        "a",    "Z",    "0", "7", "-", ".",      "e", " ", "\"", "\\", "/", "\n", "\t", std::string_view("\0", 1),
        "\x1F", "\x7F", "é", "€", "😀", "\u2028", ":", ","};
    std::string text;
    for (int length = bytes_.ConsumeIntegralInRange(0, 12); length > 0; --length) {
      text += kPieces[bytes_.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
    }
    return text;
  }

  Entry TextEntry(const std::string& key, std::string text) const {
    return {std::move(text), profile_->Find<int>(key), profile_->Find<float>(key)};
  }

  void Set(const std::string& key, Preferences::Value value) {
    profile_->Set(key, value);
    if (const float* number = std::get_if<float>(&value)) {
      // Not-a-number leaves the value as it was, and an infinity is kept as the largest float of its sign.
      if (std::isnan(*number)) return Check(key);
      if (std::isinf(*number)) value = std::copysign(std::numeric_limits<float>::max(), *number);
    }
    if (std::string* text = std::get_if<std::string>(&value)) {
      model_[key] = TextEntry(key, std::move(*text));
    } else {
      model_[key] = {std::move(value)};
    }
    Check(key);
  }

  void Delete(const std::string& key) {
    profile_->Delete(key);
    model_.erase(key);
    Check(key);
  }

  void Check(const std::string& key) const {
    const auto found = model_.find(key);
    if (found == model_.end()) {
      Expect(!profile_->Has(key) && !profile_->Find<std::string>(key) && !profile_->Find<int>(key),
             "a profile holds a key that was deleted, or never set");
      return;
    }
    Expect(profile_->Has(key), "a profile lost a key that was set");
    const Entry& entry = found->second;
    const std::optional<std::string> text = profile_->Find<std::string>(key);
    if (const int* whole = std::get_if<int>(&entry.value)) {
      Expect(profile_->Find<int>(key) == *whole, "an int does not read as itself");
      Expect(profile_->Find<float>(key) == static_cast<float>(*whole), "an int does not read as its float");
      Expect(text == std::to_string(*whole), "an int does not read as its digits");
    } else if (const float* number = std::get_if<float>(&entry.value)) {
      Expect(profile_->Find<float>(key) == *number, "a float does not read as itself");
      const double cut = std::trunc(*number);
      Expect(profile_->Find<int>(key) == (IsWholeInt(cut) ? std::optional(static_cast<int>(cut)) : std::nullopt),
             "a float does not read as an int cut toward zero, or as one where it fits none");
      char* end = nullptr;
      const float spelt = text ? static_cast<float>(std::strtod(text->c_str(), &end)) : 0;
      Expect(text && end == text->c_str() + text->size() && spelt == *number,
             "a float does not read as a text of the same float");
    } else {
      Expect(text == std::get<std::string>(entry.value), "a text does not read as itself");
      Expect(profile_->Find<int>(key) == entry.whole && profile_->Find<float>(key) == entry.number,
             "a text does not read as the same numbers every time");
    }
  }

  // Flushes the profile and reads it again, now and then from a copy of the file with some of its lines damaged.
  void ReadAgain(bool is_damaged) {
    ++readings_;
    profile_->Flush();
    const std::filesystem::path file = folder_ / "preferences.json";
    const std::string written = ReadFile(file, std::numeric_limits<std::uintmax_t>::max()).value_or("");
    std::set<std::string> lost, may_be_lost;
    if (is_damaged) WriteFileAtomically(file, Damaged(written, lost, may_be_lost));
    const auto troubles = std::make_shared<DataTroubles>();
    profile_ = std::make_unique<Preferences>(folder_, troubles);
    Expect(is_damaged || !troubles->HasUntold(), "a profile that the game wrote is not read back whole");
    // The store writes a whole float as a whole number, which it reads as an int.
    for (auto& [key, entry] : model_) {
      const float* number = std::get_if<float>(&entry.value);
      if (number && IsWholeInt(*number)) entry.value = static_cast<int>(*number);
    }
    for (const std::string& key : lost) {
      Expect(!profile_->Has(key), "a profile holds an entry whose line was replaced");
      model_.erase(key);
    }
    for (const std::string& key : may_be_lost) {
      if (!profile_->Has(key)) model_.erase(key);
    }
    for (const auto& [key, entry] : model_) Check(key);
  }

  // The lines of `written` with some of them replaced by bytes that start no entry, or with their commas dropped, and
  // now and then cut off. The keys of the lines replaced, or after the cut, go into `lost`; the key of the line that
  // the cut runs through into `may_be_lost`.
  std::string Damaged(const std::string& written, std::set<std::string>& lost, std::set<std::string>& may_be_lost) {
    // Nothing here starts a key, a text, a list or an object, nor ends a line.
    constexpr std::string_view kNoStart = " \t\r:,}]0a-\\\xFF";
    std::string damaged;
    constexpr std::size_t kNoCut = std::string::npos;
    const std::size_t cut = bytes_.ConsumeIntegralInRange(0, 3) == 0
                                ? bytes_.ConsumeIntegralInRange<std::size_t>(0, written.size())
                                : kNoCut;
    std::size_t damaged_cut = kNoCut;
    for (std::size_t start = 0; start < written.size();) {
      const std::size_t end = std::min(written.find('\n', start), written.size());
      std::string line = written.substr(start, end - start);
      // The one entry on the line, if there is one.
      std::string without_comma = line.ends_with(',') ? line.substr(0, line.size() - 1) : line;
      const JsonEntries entries = ReadJsonEntries("{" + without_comma + "}", 1);
      const std::optional<std::string> key =
          entries.readable.empty() ? std::nullopt : std::optional(entries.readable.begin()->first);
      const int choice = bytes_.ConsumeIntegralInRange(0, 7);
      if (choice == 0) {
        line.clear();
        for (int length = bytes_.ConsumeIntegralInRange(0, 8); length > 0; --length) {
          line += kNoStart[bytes_.ConsumeIntegralInRange<std::size_t>(0, kNoStart.size() - 1)];
        }
        if (key) lost.insert(*key);
      } else if (choice == 1) {
        line = without_comma;
      }
      if (key && cut <= end) (cut <= start ? lost : may_be_lost).insert(*key);
      // The cut falls at the same place of the line as it does in the line as written.
      if (cut >= start && cut <= end) damaged_cut = damaged.size() + std::min(cut - start, line.size());
      damaged += line;
      if (end < written.size()) damaged += '\n';
      start = end + 1;
    }
    return damaged.substr(0, damaged_cut);
  }

  std::filesystem::path folder_;
  FuzzedDataProvider& bytes_;
  std::unique_ptr<Preferences> profile_;
  std::map<std::string, Entry> model_;
  int readings_ = 0;
};

}  // namespace
}  // namespace quillory

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillory;
  static const Device device;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Parsed parsed = Parse(text);
  const bool is_comparable = parsed.json.is_object() && !parsed.hasKeyTwice &&
                             text.find('\0') == std::string_view::npos && !HasLongNumber(text);
  CheckEntries(text, parsed, is_comparable);
  ReadBack read_back = CheckProfile(device.folder.path, text, parsed, is_comparable);
  FuzzedDataProvider bytes(data, size);
  Changes(device.folder.path, std::move(read_back), bytes).Run();
  return 0;
}
