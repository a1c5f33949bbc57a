/*
 * Loads the defaults as typed values, then lays the data folder's file over a copy of them, entry
 * by entry, through Set. The defaults decide which keys exist and what type each has, so an
 * override can change a value but not add a key. A mistake in the defaults makes the constructor
 * throw, while one in the overrides is logged, reported and skipped.
 */
#include "platform/config.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace quillory {
namespace {

constexpr const char* kFileName = "config.json";
// A few hundred bytes of settings; far more is no settings file.
constexpr std::uintmax_t kLargestFileBytes = 1024 * 1024;

Config::Value ToValue(const std::string& key, const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) {
    // 3000000000 does not fit an int, so its conversion differs from the number read as a double,
    // and it is refused instead of being stored as another number.
    if (value.get<double>() != value.get<int>()) throw std::runtime_error("\"" + key + "\" is too large");
    return value.get<int>();
  }
  if (value.is_string()) return value.get<std::string>();
  throw std::runtime_error("\"" + key + "\" must be a text, a whole number, true or false");
}

// Throws std::runtime_error for a text that is not a JSON object.
nlohmann::json ToObject(const std::string& text) {
  nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::runtime_error("must hold a JSON object");
  return document;
}

}  // namespace

Config::Config(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder,
               std::shared_ptr<DataTroubles> troubles)
    : file_(data_folder / kFileName), troubles_(std::move(troubles)) {
  try {
    const std::optional<std::string> text = ReadFile(assets_folder / kFileName, kLargestFileBytes);
    if (!text) throw std::runtime_error("cannot be read");
    const nlohmann::json defaults = ToObject(*text);
    for (const auto& [key, value] : defaults.items()) defaults_[key] = ToValue(key, value);
  } catch (const std::exception& error) {
    throw std::runtime_error((assets_folder / kFileName).string() + ": " + error.what());
  }
  // This comes before the first Set, which looks keys up in values_ and would refuse every one if
  // it were still empty.
  values_ = defaults_;
  // What is no settings file is left alone, and told as such.
  const FileRead read = ReadDataFile(file_, kLargestFileBytes, troubles_.get());
  if (read.outcome != FileRead::Outcome::Read) return;
  nlohmann::json overrides;
  try {
    overrides = ToObject(read.bytes);
  } catch (const std::exception& error) {
    ReportMistake(error.what());
    return;
  }
  for (const auto& [key, value] : overrides.items()) {
    // Each entry has its own try, so an unknown key or a wrong type costs that entry alone.
    try {
      Set(key, ToValue(key, value));
    } catch (const std::exception& error) {
      ReportMistake(error.what());
    }
  }
}

void Config::Set(const std::string& key, Value value) {
  // In the order of Value's alternatives, because the variant's index picks the name: a text (2)
  // for a whole-number key (1) throws "must be a whole number".
  constexpr const char* kTypeNames[] = {"true or false", "a whole number", "a text"};
  const size_t type = Find(key).index();
  if (value.index() != type) throw std::runtime_error("\"" + key + "\" must be " + kTypeNames[type]);
  values_[key] = std::move(value);
}

void Config::Refuse(const std::string& key, const std::string& why) {
  values_[key] = defaults_.at(key);
  ReportMistake("\"" + key + "\" " + why);
}

void Config::ReportMistake(const std::string& what) {
  LogError(file_.string() + ": " + what + "; the game goes on without it");
  troubles_->Report({DataTroubles::Cause::BrokenSettings, file_});
}

const Config::Value& Config::Find(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw std::runtime_error("there is no setting \"" + key + "\"");
  return found->second;
}

}  // namespace quillory
