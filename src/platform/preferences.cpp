#include "platform/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace quillory {

Preferences::Preferences(const std::filesystem::path& data_folder) : path_(data_folder / "preferences.json") {
  std::error_code ignored;
  if (!exists(path_, ignored) || Load()) return;
  values_.clear();
  SetDamagedFileAside();
}

bool Preferences::Load() {
  const auto document = nlohmann::json::parse(ReadFile(path_).value_or(""), nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      values_[key] = value.get<float>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      values_[key] = value.get<int>();
    } else {
      return false;
    }
  }
  return true;
}

void Preferences::SetDamagedFileAside() {
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || exists(aside, error); ++number) {
    aside = path_.string() + ".damaged-" + std::to_string(number);
  }
  std::filesystem::rename(path_, aside, error);
  may_write_ = !error;
  LogError(path_.string() + " is damaged; starting on defaults. " +
           (error ? "It cannot be moved, so nothing will be saved." : "It is kept as " + aside.string()));
}

void Preferences::Set(const std::string& key, Value value) {
  // JSON has no word for these, and the whole file would read as damaged.
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) value = 0.f;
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
  } catch (const std::runtime_error& error) {
    LogError(std::string("cannot save the preferences: ") + error.what());
  }
}

}  // namespace quillory
