/*
 * Turns the fields of a shared JSON record into typed values. Reads start at Find, which gives
 * null for an absent key or record; As then yields a value only when the stored kind matches,
 * while the number getters go through text. Writes reach the shared record itself, so its other
 * holders see them. The array helpers at the end keep the JSON in step with lists of models built
 * from it.
 */
#include "base/base_model.h"

#include <nlohmann/json.hpp>

#include "engine/text.h"

namespace quillory {

template <class T>
std::optional<T> BaseModel::As(const Json* value) {
  if (!value) return std::nullopt;
  if constexpr (std::is_same_v<T, JsonRecord>) {
    if (value->is_object()) return std::make_shared<Json>(*value);
  } else if constexpr (std::is_same_v<T, const Json*>) {
    // Points into the record, so it holds only while that array stays in place.
    if (value->is_array()) return value;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (value->is_number_integer()) return value->get<T>();
  } else {
    // get_ptr gives null unless the stored kind is exactly T: a field written as 3 is an integer
    // and yields no double.
    if (const T* held = value->get_ptr<const T*>()) return *held;
  }
  return std::nullopt;
}

// The header's templates call As but its body is here, so a type that they use needs its own line,
// or linking fails.
template std::optional<bool> BaseModel::As(const Json*);
template std::optional<std::int64_t> BaseModel::As(const Json*);
template std::optional<double> BaseModel::As(const Json*);
template std::optional<std::string> BaseModel::As(const Json*);
template std::optional<JsonRecord> BaseModel::As(const Json*);
template std::optional<const Json*> BaseModel::As(const Json*);

// Const, yet it gives a changeable value: the constness of the shared pointer does not reach the
// record.
Json* BaseModel::Find(const std::string& key) const {
  if (!_Record) return nullptr;
  const auto found = _Record->find(key);
  return found == _Record->end() ? nullptr : &*found;
}

Json& BaseModel::operator[](const std::string& key) const {
  Json* value = Find(key);
  // Set adds an absent key; this refuses it, where the library's own operator[] would insert a
  // null.
  if (!value) throw std::out_of_range("the record has no field \"" + key + "\"");
  return *value;
}

void BaseModel::Set(const std::string& key, const Json& value) {
  if (_Record) (*_Record)[key] = value;
}

template <class T>
T BaseModel::GetNumber(const std::string& key) const {
  if (!Find(key)) return 0;
  // By way of text, the values 3, 3.0 and "3" all arrive here as 3.
  const std::optional<T> number = ParseNumber<T>(GetAsString(key));
  if (!number) ThrowWrongKind(key, "a number that fits");
  return *number;
}

int BaseModel::GetInt(const std::string& key) const { return GetNumber<int>(key); }
std::int64_t BaseModel::GetLong(const std::string& key) const { return GetNumber<std::int64_t>(key); }
float BaseModel::GetFloat(const std::string& key) const { return GetNumber<float>(key); }

bool BaseModel::GetBool(const std::string& key) const {
  const Json* value = Find(key);
  if (value && !value->is_boolean()) ThrowWrongKind(key, "true or false");
  return value && value->get<bool>();
}

std::optional<std::string> BaseModel::GetString(const std::string& key) const { return As<std::string>(Find(key)); }

std::string BaseModel::GetAsString(const std::string& key) const {
  const Json* value = Find(key);
  if (!value || value->is_null()) return "";
  if (value->is_string()) return value->get<std::string>();
  std::string text = value->dump();
  if (text.ends_with(".0")) text.resize(text.size() - 2);  // 3.0 is the whole number 3.
  return text;
}

std::vector<std::string> BaseModel::GetStringList(const std::string& key) const {
  // Elements that are not strings are left out.
  return GetModelListFromArray<std::string, std::string>(key, std::identity()).value_or(std::vector<std::string>());
}

void BaseModel::AppendRecord(const std::string& key, const Json& record) { (*this)[key].push_back(record); }

void BaseModel::EraseRecord(const std::string& key, size_t index) {
  Json& array = (*this)[key];
  for (auto element = array.begin(); element != array.end(); ++element) {
    // Only objects use up the index, as only they become models. In ["x", A, B], index 1 passes
    // "x", drops to 0 at A and erases B. Erasing spoils the iterator, so the loop must end there.
    if (element->is_object() && index-- == 0) {
      array.erase(element);
      return;
    }
  }
}

std::vector<const Json*> BaseModel::ElementsOf(const Json& array) {
  std::vector<const Json*> elements;
  for (const Json& element : array) elements.push_back(&element);
  return elements;
}

void BaseModel::ThrowWrongKind(const std::string& key, const std::string& expected) {
  throw std::invalid_argument("the field \"" + key + "\" is not " + expected);
}

}  // namespace quillory
