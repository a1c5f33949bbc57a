// The device's lasting store of ints, floats and texts: one file in the data folder, replaced atomically.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace quillory {

class Preferences {
 public:
  // A damaged file is set aside under another name, and the store starts empty.
  explicit Preferences(const std::filesystem::path& data_folder);

  bool Has(std::string_view key) const { return values_.contains(key); }
  // 0 or "" for a key that is missing or holds another type.
  template <class T>
  T Get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  using Value = std::variant<int, float, std::string>;
  void Set(const std::string& key, Value value);
  void Delete(const std::string& key);
  void DeleteAll();

  // Writes what has changed. A failure is logged, and the next flush tries again.
  void Flush();

 private:
  bool Load();
  void SetDamagedFileAside();

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool has_changed_ = false;
  bool may_write_ = true;
};

}  // namespace quillory
