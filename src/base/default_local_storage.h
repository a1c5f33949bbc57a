// The store over the device's preferences. It keeps a registry of every key that it has written, with its type.
#pragma once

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
  // A number, or 0 where there is none. A value that is no number, under a key that is not registered as a text,
  // cannot be read: it leaves, as an odd entry at the start does, rather than read as 0 and be written over.
  template <class T>
  T ReadNumber(const std::string& key);
  bool IsRegistered(const std::string& key) const;
  void DeSerializeKeys();
  // Leaves out a registered int or float whose value is none.
  void RefuseWhatDoesNotFit();
  void AddKey(const std::string& key, const std::string& type);
  void RemoveKey(const std::string& key);
  void SerializeKeys();

  Preferences& preferences_;
  // Key and type word, in the order of registration.
  std::vector<std::pair<std::string, std::string>> _KEYS;
};

}  // namespace quillory
