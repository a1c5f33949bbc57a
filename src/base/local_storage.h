// The typed key-value store for everything that must survive the app's end.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quillory {

class LocalStorage {
 public:
  static constexpr int DEFAULT_INT = 0;
  static constexpr float DEFAULT_FLOAT = 0;
  static constexpr const char* DEFAULT_STRING = "";
  static constexpr const char* TYPE_INT = "int";
  static constexpr const char* TYPE_FLOAT = "float";
  static constexpr const char* TYPE_STRING = "string";

  // Keys with their values, in order; std::monostate stands for an absent value.
  using SerializedData = std::vector<std::pair<std::string, std::variant<std::monostate, int, float, std::string>>>;

  // The device's one store, over its preferences.
  static LocalStorage& Instance();

  virtual ~LocalStorage() = default;

  // Joins the elements of a stored list, which therefore must not hold it.
  virtual char SEPARATOR() const { return ','; }

  virtual int GetInt(const std::string& key) = 0;
  virtual float GetFloat(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  // Nothing for a missing or empty text.
  virtual std::optional<std::vector<std::string>> GetStringArray(const std::string& key);
  virtual bool GetBool(const std::string& key) { return GetInt(key) == 1; }

  virtual int GetIntOrDefault(const std::string& key) { return HasKey(key) ? GetInt(key) : DEFAULT_INT; }
  virtual float GetFloatOrDefault(const std::string& key) { return HasKey(key) ? GetFloat(key) : DEFAULT_FLOAT; }
  virtual std::string GetStringOrDefault(const std::string& key) {
    return HasKey(key) ? GetString(key) : DEFAULT_STRING;
  }
  virtual bool GetBoolOrDefault(const std::string& key) { return HasKey(key) && GetInt(key) == 1; }

  // Each write is on disk when it returns.
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetStringArray(const std::string& key, const std::vector<std::string>& values);
  virtual void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
  virtual void Increment(const std::string& key) { SetInt(key, GetIntOrDefault(key) + 1); }
  virtual void Decrement(const std::string& key) { SetInt(key, GetIntOrDefault(key) - 1); }

  virtual void Initialize() = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void Save() = 0;
  virtual void SaveWithHash() { Save(); }
  virtual bool ValidateStorage() = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual SerializedData GetSerializedData() = 0;
  virtual SerializedData GetSerializedDataForHash() = 0;

  static std::string GetSerializedDataJSON(const SerializedData& data);
  std::string GetSerializedDataJSON() { return GetSerializedDataJSON(GetSerializedData()); }
  std::string GetSerializeDataForHashJSON() { return GetSerializedDataJSON(GetSerializedDataForHash()); }

  // These read a key, storing `initial` first when it is missing.
  int GetOrStoreInt(const std::string& key, int initial);
  bool GetOrStoreBool(const std::string& key, bool initial) { return GetOrStoreInt(key, initial ? 1 : 0) == 1; }
  std::string GetOrStoreString(const std::string& key, const std::string& initial);
};

// The keys of the player's profile.
struct LocalStorageKeys {
  static constexpr const char* COINS = "COINS";
  static constexpr const char* PLAYER_NAME = "PLAYER_NAME";
  static constexpr const char* IS_RATEUS = "IS_RATEUS";
  static constexpr const char* RATEUS_SHOW_AT = "RATEUS_SHOW_AT";
  static constexpr const char* RATEUS_COUT = "RATEUS_COUT";
  static constexpr const char* AVATAR_INDEX = "AVATAR_INDEX";
  static constexpr const char* IS_PROFILE_INIT = "IS_PROFILE_INIT";
  static constexpr const char* PIPQUEST_RULES_SHOW_COUNT = "pipquestRulesShowCount";
  static constexpr const char* PIPQUEST_SCREEN_SHOW_COUNT = "pipquestScreenShowCount";
};

}  // namespace quillory
