#include "platform/config.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace quillory {
namespace {

constexpr const char* kFileName = "config.json";

Config::Value ToValue(const std::string& key, const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) {
    if (value.get<double>() != value.get<int>()) throw std::runtime_error("\"" + key + "\" is too large");
    return value.get<int>();
  }
  if (value.is_string()) return value.get<std::string>();
  throw std::runtime_error("\"" + key + "\" must be a text, a whole number, true or false");
}

template <class Take>
void ReadSettings(const std::filesystem::path& path, Take take) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot be read");
    const nlohmann::json document = nlohmann::json::parse(*text);
    if (!document.is_object()) throw std::runtime_error("must hold a JSON object");
    for (const auto& [key, value] : document.items()) take(key, ToValue(key, value));
  } catch (const std::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

}  // namespace

Config::Config(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder) {
  ReadSettings(assets_folder / kFileName,
               [&](const std::string& key, Value value) { values_[key] = std::move(value); });
  if (!exists(data_folder / kFileName)) return;
  ReadSettings(data_folder / kFileName, [&](const std::string& key, Value value) { Set(key, std::move(value)); });
}

void Config::Set(const std::string& key, Value value) {
  constexpr const char* kTypeNames[] = {"true or false", "a whole number", "a text"};
  const size_t type = Find(key).index();
  if (value.index() != type) throw std::runtime_error("\"" + key + "\" must be " + kTypeNames[type]);
  values_[key] = std::move(value);
}

const Config::Value& Config::Find(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw std::runtime_error("there is no setting \"" + key + "\"");
  return found->second;
}

}  // namespace quillory
