// The store over the device's preferences. It keeps a registry of every key that it has written, with its type.
#pragma once

#include <unordered_map>

#include "base/local_storage.h"

namespace quillory {

class Preferences;

class DefaultLocalStorage : public LocalStorage {
 public:
  DefaultLocalStorage();

  int GetInt(const std::string& key) override;
  float GetFloat(const std::string& key) override;
  std::string GetString(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  // Neither registered nor flushed.
  void SetStringWithoutKey(const std::string& key, const std::string& value);

  void Initialize() override {}
  bool HasKey(const std::string& key) override;
  void Save() override;
  bool ValidateStorage() override { return true; }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  SerializedData GetSerializedData() override;
  SerializedData GetSerializedDataForHash() override { return {}; }

 protected:
  static constexpr const char* _KEYS_KEY = "__KEYS";

 private:
  template <class T>
  void Store(const std::string& key, const char* type, const T& value);
  // A number, or 0 where there is none. The game asks for a number, so a value that is no number cannot be read,
  // whatever the registry calls it: it leaves, as an odd entry at the start does, rather than read as 0 and be
  // written over.
  template <class T>
  T ReadNumber(const std::string& key);
  // The registered type word of the key, or nothing.
  const std::string* TypeOf(const std::string& key) const;
  // The type that the game reads or writes a key as is what counts. A registry entry whose type its value cannot be
  // read as, as when it calls a name an int, takes the type of the game's next read or write that fits the value,
  // and the registry goes to the file with the next save.
  void MendTypeOf(const std::string& key, const char* type);
  // False when the list names more keys than the preferences hold entries at the most, and the rest of it is left
  // out.
  bool DeSerializeKeys();
  // Of a list that was cut, the keys that the preferences do not hold go too, and the list is written so at the next
  // save: it is read whole at the next start, and keys written in this run stay in it.
  void ForgetKeysNotHeld();
  // Where each key stands in the list.
  void IndexKeys();
  // Of a file that was read only in part, a registered key that is missing, and the coins, were in the damaged part.
  void ReportWhatWasLost();
  void AddKey(const std::string& key, const std::string& type);
  void RemoveKey(const std::string& key);
  void SerializeKeys();

  Preferences& preferences_;
  // Key and type word, in the order of registration, and where each key stands in it.
  std::vector<std::pair<std::string, std::string>> _KEYS;
  std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace quillory
