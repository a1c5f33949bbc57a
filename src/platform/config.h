// The settings of the installation: the defaults in assets/config.json, overridden by the data folder's config.json
// and then by the command line.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/data_troubles.h"

namespace quillory {

class Config {
 public:
  using Value = std::variant<bool, int, std::string>;

  // A data folder's config.json that cannot be read, or an entry of it that does not fit, is logged and reported to
  // `troubles`, and the defaults stand in for what it got wrong; the file is left as it is. Throws
  // std::runtime_error, naming the file, for defaults that are not a JSON object of settings.
  Config(const std::filesystem::path& assets_folder, const std::filesystem::path& data_folder,
         std::shared_ptr<DataTroubles> troubles = std::make_shared<DataTroubles>());

  // These throw std::runtime_error for a key that the defaults lack or hold with another type.
  void Set(const std::string& key, Value value);
  bool Bool(const std::string& key) const { return std::get<bool>(Find(key)); }
  int Int(const std::string& key) const { return std::get<int>(Find(key)); }
  const std::string& String(const std::string& key) const { return std::get<std::string>(Find(key)); }

  // Puts back the default of a setting from the data folder's file whose value its user cannot take, as a mistake of
  // that file.
  void Refuse(const std::string& key, const std::string& why);

 private:
  const Value& Find(const std::string& key) const;
  void ReportMistake(const std::string& what);

  std::map<std::string, Value> defaults_;
  std::map<std::string, Value> values_;
  std::filesystem::path file_;
  std::shared_ptr<DataTroubles> troubles_;
};

}  // namespace quillory
