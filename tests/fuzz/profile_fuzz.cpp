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
#include <unistd.h>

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
  const auto is_whole_int = [](double whole) {
    return whole == std::trunc(whole) && whole >= std::numeric_limits<int>::min() &&
           whole <= std::numeric_limits<int>::max();
  };
  if (is_whole_int(number)) return std::to_string(static_cast<int>(number));
  const float kept = static_cast<float>(number);
  if (is_whole_int(kept)) return std::to_string(static_cast<int>(kept));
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

void CheckProfile(const std::filesystem::path& folder, std::string_view text, const Parsed& parsed,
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
  const Preferences again(folder, troubles_again);
  Expect(!troubles_again->HasUntold(), "a profile that the game wrote is not read back whole");
  Expect(Held(again, keys) == held, "a profile that the game wrote is read back with other values");
}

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
  CheckProfile(device.folder.path, text, parsed, is_comparable);
  return 0;
}
