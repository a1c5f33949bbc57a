// One JSON record, read by field name. Every catalogue item is one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace quillory {

class BaseModel {
 public:
  // A constructor cannot reach an override of UpdateDoc, so a subclass that has one calls it from its own.
  explicit BaseModel(JsonRecord record = nullptr) : _Record(std::move(record)) {}
  virtual ~BaseModel() = default;

  virtual void UpdateDoc(JsonRecord updatedDoc) { _Record = std::move(updatedDoc); }
  const JsonRecord& GetRaw() const { return _Record; }

  // Throws std::out_of_range for an absent key.
  Json& operator[](const std::string& key) const;
  // Does nothing when there is no record.
  void Set(const std::string& key, const Json& value);

  // These give 0 or false for an absent key, and throw std::invalid_argument for a value of another kind. A number
  // may be written as text.
  int GetInt(const std::string& key) const;
  std::int64_t GetLong(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  bool GetBool(const std::string& key) const;

  std::optional<std::string> GetString(const std::string& key) const;
  // Any value as text; "" for an absent key.
  std::string GetAsString(const std::string& key) const;
  std::vector<std::string> GetStringList(const std::string& key) const;

  // The value when it is a T, else T's default. T is bool, std::int64_t, double, std::string, JsonRecord (a copy) or
  // const Json* (an array).
  template <class T>
  T Get(const std::string& key) const {
    return As<T>(Find(key)).value_or(T{});
  }

  // Throws std::invalid_argument when the value is none of the names.
  template <class T>
  T GetEnum(const std::string& key, const std::vector<std::pair<std::string_view, T>>& names) const {
    const std::optional<std::string> wanted = GetString(key);
    for (const auto& [name, value] : names) {
      if (wanted == name) return value;
    }
    ThrowWrongKind(key, "a known name");
  }

  template <class T>
  std::shared_ptr<T> GetModel(const std::string& key,
                              const std::function<std::shared_ptr<T>(JsonRecord)>& converter) const {
    JsonRecord record = Get<JsonRecord>(key);
    return record ? converter(std::move(record)) : nullptr;
  }

  // Converts those elements of an array that are an Element, which is any type that Get takes. Nothing when there is
  // no array or no converter.
  template <class T, class Element = JsonRecord>
  std::optional<std::vector<T>> GetModelListFromArray(
      const std::string& key, const std::type_identity_t<std::function<T(Element)>>& converter) const {
    const Json* array = Get<const Json*>(key);
    if (!array || !converter) return std::nullopt;
    std::vector<T> models;
    for (const Json* value : ElementsOf(*array)) {
      if (std::optional<Element> element = As<Element>(value)) models.push_back(converter(*std::move(element)));
    }
    return models;
  }

 protected:
  // For the array under the key, which must be there. The index counts its records only.
  void AppendRecord(const std::string& key, const Json& record);
  void EraseRecord(const std::string& key, size_t index);

  JsonRecord _Record;

 private:
  Json* Find(const std::string& key) const;
  template <class T>
  T GetNumber(const std::string& key) const;
  template <class T>
  static std::optional<T> As(const Json* value);
  static std::vector<const Json*> ElementsOf(const Json& array);
  [[noreturn]] static void ThrowWrongKind(const std::string& key, const std::string& expected);
};

}  // namespace quillory
