// The settings of the installation: the defaults in assets/config.json, overridden by the data folder's config.json
// and then by the command line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace quillory {

class Config {
 public:
  using Value = std::variant<bool, int, std::string>;

  // Throws std::runtime_error, naming the file, for one that is not a JSON object of known settings.
  Config(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder);

  // These throw std::runtime_error for a key that the defaults lack or hold with another type.
  void Set(const std::string& key, Value value);
  bool Bool(const std::string& key) const { return std::get<bool>(Find(key)); }
  int Int(const std::string& key) const { return std::get<int>(Find(key)); }
  const std::string& String(const std::string& key) const { return std::get<std::string>(Find(key)); }

 private:
  const Value& Find(const std::string& key) const;

  std::map<std::string, Value> values_;
};

}  // namespace quillory
