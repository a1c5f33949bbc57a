// A second store, which keeps everything as one JSON object in a file of the data folder.
#pragma once

#include <filesystem>

#include "base/json.h"
#include "base/local_storage.h"

namespace quillory {

class JSONLocalStorage : public LocalStorage {
 public:
  static std::filesystem::path FILE_PATH();

  // These convert a value of another type, and throw std::invalid_argument for a text that is no number, or a number
  // that does not fit. A float that is not finite is stored as StorableFloat has it.
  int GetInt(const std::string& key) override;
  float GetFloat(const std::string& key) override;
  std::string GetString(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  // Reads the file anew. The first use of the store does so too, lest a write replace a file that was never read.
  void Initialize() override;
  bool HasKey(const std::string& key) override { return Get(key) != nullptr; }
  void Save() override { WriteDataToFile(); }
  bool ValidateStorage() override { return true; }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  SerializedData GetSerializedData() override;
  SerializedData GetSerializedDataForHash() override { return {}; }

  // Null, with a line in the log, when the file cannot be read.
  virtual JsonRecord ReadDataFromFile();
  // Throws std::runtime_error for a text that is neither empty nor a JSON object.
  virtual JsonRecord Deserialize(const std::string& text);
  virtual void WriteDataToFile();
  virtual std::string Serialize(const Json& data);
  // Null for a missing key.
  virtual const Json* Get(const std::string& key);

 private:
  // All of a device's stores of this kind share it, as they share the file.
  const JsonRecord& DATA();
  void Store(const std::string& key, const Json& value);
};

}  // namespace quillory
