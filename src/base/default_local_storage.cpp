/*
 * Stores typed values in the preferences and keeps beside them a key list, itself held there as
 * one text entry. The constructor reads that list into _KEYS, with positions_ as its index, and
 * the two must agree before any lookup. A registering setter lists the key, writes the value,
 * corrects the type and flushes, while a getter may correct a type but never lists a key.
 * SerializeKeys puts the list back into the preferences after a key is added, removed or given
 * another type.
 */
#include "base/default_local_storage.h"

#include <string_view>
#include <type_traits>

#include "base/util.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/text.h"
#include "platform/preferences.h"

namespace quillory {

// The coins are read at once, as an int as the game reads them, so that a balance that is no number is told at the
// start rather than once the menus first show it.
DefaultLocalStorage::DefaultLocalStorage() : preferences_(Service<Preferences>()) {
  const bool is_cut = !DeSerializeKeys();
  // This comes before ForgetKeysNotHeld, which drops the very keys that the report has to name.
  if (preferences_.IsPartlyRead()) ReportWhatWasLost();
  if (is_cut) ForgetKeysNotHeld();
  GetInt(LocalStorageKeys::COINS);
}

template <class T>
T DefaultLocalStorage::ReadNumber(const std::string& key) {
  const std::optional<T> number = preferences_.Find<T>(key);
  if (!number) {
    if (preferences_.Has(key)) preferences_.Refuse(key, "is no number that fits");
    return T{};
  }
  MendTypeOf(key, std::is_same_v<T, int> ? TYPE_INT : TYPE_FLOAT);
  return *number;
}

int DefaultLocalStorage::GetInt(const std::string& key) { return ReadNumber<int>(key); }
float DefaultLocalStorage::GetFloat(const std::string& key) { return ReadNumber<float>(key); }
std::string DefaultLocalStorage::GetString(const std::string& key) {
  std::optional<std::string> text = preferences_.Find<std::string>(key);
  if (!text) return DEFAULT_STRING;
  MendTypeOf(key, TYPE_STRING);
  return std::move(*text);
}

template <class T>
void DefaultLocalStorage::Store(const std::string& key, const char* type, const T& value) {
  // AddKey leaves the type of a known key alone, so MendTypeOf must follow, and only after Set, as
  // it tests the value now stored. Save comes last so that one flush covers both value and key
  // list.
  AddKey(key, type);
  preferences_.Set(key, value);
  MendTypeOf(key, type);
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

// Asks the preferences, not the registry, so a key written by SetStringWithoutKey counts too.
bool DefaultLocalStorage::HasKey(const std::string& key) { return preferences_.Has(key); }

void DefaultLocalStorage::Save() { preferences_.Flush(); }

void DefaultLocalStorage::DeleteKey(const std::string& key) {
  RemoveKey(key);
  preferences_.Delete(key);
}

void DefaultLocalStorage::DeleteAll() {
  Util::Log("[DefaultLocalStorage] DeleteAll - " + std::to_string(_KEYS.size()));
  _KEYS.clear();
  positions_.clear();
  preferences_.DeleteAll();
}

// Each value as its registered type where it reads as that, and so without refusing any.
LocalStorage::SerializedData DefaultLocalStorage::GetSerializedData() {
  SerializedData data;
  // A key whose value is gone or does not read as its type, or whose type word is none of the
  // three, is left out.
  for (const auto& [key, type] : _KEYS) {
    if (type == TYPE_INT) {
      if (const std::optional<int> number = preferences_.Find<int>(key)) data.emplace_back(key, *number);
    } else if (type == TYPE_FLOAT) {
      if (const std::optional<float> number = preferences_.Find<float>(key)) data.emplace_back(key, *number);
    } else if (type == TYPE_STRING) {
      if (std::optional<std::string> text = preferences_.Find<std::string>(key)) data.emplace_back(key, *text);
    }
  }
  return data;
}

const std::string* DefaultLocalStorage::TypeOf(const std::string& key) const {
  const auto found = positions_.find(key);
  // Points into _KEYS, so it holds only until the list changes.
  return found == positions_.end() ? nullptr : &_KEYS[found->second].second;
}

void DefaultLocalStorage::MendTypeOf(const std::string& key, const char* type) {
  const std::string* registered = TypeOf(key);
  if (!registered || *registered == type) return;
  // The registered type stands as long as the value reads as it, even when the game asked for
  // another: a key listed as an int and read by GetFloat stays an int if Find<int> succeeds.
  const bool fits = (*registered == TYPE_INT && preferences_.Find<int>(key)) ||
                    (*registered == TYPE_FLOAT && preferences_.Find<float>(key)) ||
                    (*registered == TYPE_STRING && preferences_.Find<std::string>(key));
  if (fits) return;
  // The pointer leads to the entry changed below, so a later warning would show the new type as
  // the old one.
  LogWarning("the key list calls \"" + FirstCharacters(ValidUtf8(key), kLongestTypedLine) + "\" " + *registered +
             " where its value is " + type + "; it is mended");
  _KEYS[positions_.at(key)].second = type;
  SerializeKeys();
}

// An entry without a type, or one that stands twice, is passed over.
bool DefaultLocalStorage::DeSerializeKeys() {
  // The views in the loop look into this text, so it must outlive them.
  const std::string text = preferences_.Get<std::string>(_KEYS_KEY);
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t separator = rest.find(LocalStorage::SEPARATOR());
    const std::vector<std::string> parts = Split(rest.substr(0, separator), ':');
    rest = separator == std::string_view::npos ? "" : rest.substr(separator + 1);
    if (parts.size() < 2 || positions_.contains(parts[0])) continue;
    // Tested after the skip above, so passed-over entries do not count, and a list of exactly
    // kMostEntries keys is still whole.
    if (_KEYS.size() == Preferences::kMostEntries) {
      LogWarning("the key list names more than " + std::to_string(Preferences::kMostEntries) +
                 " keys; the rest of it, and every key in it that the preferences do not hold, is left out");
      return false;
    }
    positions_.emplace(parts[0], _KEYS.size());
    _KEYS.emplace_back(parts[0], parts[1]);
  }
  return true;
}

void DefaultLocalStorage::ForgetKeysNotHeld() {
  std::erase_if(_KEYS, [&](const auto& entry) { return !preferences_.Has(entry.first); });
  IndexKeys();
  SerializeKeys();
}

// Needed after an erase, since later keys move up: when b leaves a, b, c, the place of c goes from
// 2 to 1.
void DefaultLocalStorage::IndexKeys() {
  positions_.clear();
  for (std::size_t position = 0; position < _KEYS.size(); ++position) {
    positions_.emplace(_KEYS[position].first, position);
  }
}

void DefaultLocalStorage::ReportWhatWasLost() {
  std::vector<std::string> lost;
  // The coins are looked up by name because the key list may lack them; the loop then skips them
  // so that they are told once.
  if (!preferences_.Has(LocalStorageKeys::COINS)) lost.push_back(LocalStorageKeys::COINS);
  for (const auto& [key, type] : _KEYS) {
    if (!preferences_.Has(key) && key != LocalStorageKeys::COINS) lost.push_back(key);
  }
  preferences_.TellLost(std::move(lost));
}

void DefaultLocalStorage::AddKey(const std::string& key, const std::string& type) {
  if (positions_.contains(key)) return;
  positions_.emplace(key, _KEYS.size());
  _KEYS.emplace_back(key, type);
  SerializeKeys();
}

void DefaultLocalStorage::RemoveKey(const std::string& key) {
  const auto found = positions_.find(key);
  if (found == positions_.end()) return;
  _KEYS.erase(_KEYS.begin() + static_cast<std::ptrdiff_t>(found->second));
  IndexKeys();
  SerializeKeys();
}

void DefaultLocalStorage::SerializeKeys() {
  std::string text;
  for (const auto& [key, type] : _KEYS) {
    if (!text.empty()) text += SEPARATOR();
    text += key + ":" + type;
  }
  // Set directly, since going through Store would register the list as a key of its own.
  preferences_.Set(_KEYS_KEY, text);
}

}  // namespace quillory
