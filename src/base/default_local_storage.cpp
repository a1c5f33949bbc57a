#include "base/default_local_storage.h"

#include <algorithm>

#include "base/util.h"
#include "engine/app.h"
#include "engine/text.h"
#include "platform/preferences.h"

namespace quillory {

DefaultLocalStorage::DefaultLocalStorage() : preferences_(Service<Preferences>()) {
  DeSerializeKeys();
  RefuseWhatDoesNotFit();
}

template <class T>
T DefaultLocalStorage::ReadNumber(const std::string& key) {
  if (const std::optional<T> number = preferences_.Find<T>(key)) return *number;
  const auto registered =
      std::find_if(_KEYS.begin(), _KEYS.end(), [&](const auto& entry) { return entry.first == key; });
  const bool is_text = registered != _KEYS.end() && registered->second == TYPE_STRING;
  if (preferences_.Has(key) && !is_text) preferences_.Refuse(key, "is no number that fits");
  return T{};
}

int DefaultLocalStorage::GetInt(const std::string& key) { return ReadNumber<int>(key); }
float DefaultLocalStorage::GetFloat(const std::string& key) { return ReadNumber<float>(key); }
std::string DefaultLocalStorage::GetString(const std::string& key) { return preferences_.Get<std::string>(key); }

template <class T>
void DefaultLocalStorage::Store(const std::string& key, const char* type, const T& value) {
  AddKey(key, type);
  preferences_.Set(key, value);
  Save();
}

void DefaultLocalStorage::SetInt(const std::string& key, int value) { Store(key, TYPE_INT, value); }
void DefaultLocalStorage::SetFloat(const std::string& key, float value) { Store(key, TYPE_FLOAT, value); }
void DefaultLocalStorage::SetString(const std::string& key, const std::string& value) {
  Store(key, TYPE_STRING, value);
}

void DefaultLocalStorage::SetStringWithoutKey(const std::string& key, const std::string& value) {
  preferences_.Set(key, value);
}

bool DefaultLocalStorage::HasKey(const std::string& key) { return preferences_.Has(key); }

void DefaultLocalStorage::Save() { preferences_.Flush(); }

void DefaultLocalStorage::DeleteKey(const std::string& key) {
  RemoveKey(key);
  preferences_.Delete(key);
}

void DefaultLocalStorage::DeleteAll() {
  Util::Log("[DefaultLocalStorage] DeleteAll - " + std::to_string(_KEYS.size()));
  _KEYS.clear();
  preferences_.DeleteAll();
}

LocalStorage::SerializedData DefaultLocalStorage::GetSerializedData() {
  SerializedData data;
  for (const auto& [key, type] : _KEYS) {
    if (!HasKey(key)) continue;
    if (type == TYPE_INT) data.emplace_back(key, GetInt(key));
    if (type == TYPE_FLOAT) data.emplace_back(key, GetFloat(key));
    if (type == TYPE_STRING) data.emplace_back(key, GetString(key));
  }
  return data;
}

bool DefaultLocalStorage::IsRegistered(const std::string& key) const {
  return std::any_of(_KEYS.begin(), _KEYS.end(), [&](const auto& entry) { return entry.first == key; });
}

// An entry without a type, or one that stands twice, is passed over.
void DefaultLocalStorage::DeSerializeKeys() {
  for (const std::string& entry : Split(preferences_.Get<std::string>(_KEYS_KEY), LocalStorage::SEPARATOR())) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() >= 2 && !IsRegistered(parts[0])) _KEYS.emplace_back(parts[0], parts[1]);
  }
}

// The preferences read a text that spells a number as that number, so an int or float that was written as a text is
// kept; one whose value is no number at all would otherwise read as 0 coins.
void DefaultLocalStorage::RefuseWhatDoesNotFit() {
  for (const auto& [key, type] : _KEYS) {
    if (!preferences_.Has(key)) continue;
    if (type == TYPE_INT && !preferences_.Find<int>(key)) preferences_.Refuse(key, "is no whole number that fits");
    if (type == TYPE_FLOAT && !preferences_.Find<float>(key)) preferences_.Refuse(key, "is no number that fits");
  }
}

void DefaultLocalStorage::AddKey(const std::string& key, const std::string& type) {
  if (IsRegistered(key)) return;
  _KEYS.emplace_back(key, type);
  SerializeKeys();
}

void DefaultLocalStorage::RemoveKey(const std::string& key) {
  if (std::erase_if(_KEYS, [&](const auto& entry) { return entry.first == key; }) > 0) SerializeKeys();
}

void DefaultLocalStorage::SerializeKeys() {
  std::string text;
  for (const auto& [key, type] : _KEYS) {
    if (!text.empty()) text += SEPARATOR();
    text += key + ":" + type;
  }
  preferences_.Set(_KEYS_KEY, text);
}

}  // namespace quillory
