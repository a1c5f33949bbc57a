/*
 * Holds one JSON object in memory, shared through State<StoredObject>, and writes the whole of it
 * to the file after each value that is set. Reads and writes reach it through DATA(), which loads
 * the file on first use. The typed getters find the value with Get and leave the conversion to a
 * BaseModel that wraps it.
 */
#include "base/json_local_storage.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/base_model.h"
#include "base/util_files.h"
#include "engine/app.h"
#include "engine/files.h"
#include "platform/data_troubles.h"
#include "platform/preferences.h"
#include "platform/system.h"

namespace quillory {
namespace {

// As for the preferences, which this store would stand in for.
constexpr std::uintmax_t kLargestFileBytes = 64 * 1024 * 1024;

// Null until the first load, which is how DATA() knows that it still has to read the file.
struct StoredObject {
  JsonRecord data;
};

// One value as a record, for the conversions that records know.
BaseModel Holding(const Json* value) {
  // Builds {"value": 5} for a stored 5. A null pointer gives a model over no record, so a missing
  // key takes the conversion's own path for absent values.
  return BaseModel(value ? std::make_shared<Json>(Json{{"value", *value}}) : nullptr);
}

}  // namespace

std::filesystem::path JSONLocalStorage::FILE_PATH() { return Service<System>().DataFolder() / "systemfile.sf"; }

const JsonRecord& JSONLocalStorage::DATA() {
  if (!State<StoredObject>().data) Initialize();
  return State<StoredObject>().data;
}

void JSONLocalStorage::Initialize() {
  const JsonRecord read = ReadDataFromFile();
  // A failed read becomes an empty object, never null, because the callers of DATA() dereference
  // it unchecked.
  State<StoredObject>().data = read ? read : std::make_shared<Json>(Json::object());
}

// A stored JSON null counts as missing, for HasKey too. The pointer leads into the shared object,
// so it must not be kept across a DeleteKey, DeleteAll or Initialize.
const Json* JSONLocalStorage::Get(const std::string& key) {
  const auto found = DATA()->find(key);
  return found == DATA()->end() || found->is_null() ? nullptr : &*found;
}

// A float that is too large for an int is read as a text, which then throws.
int JSONLocalStorage::GetInt(const std::string& key) {
  // The half makes the bound fit the rounding below: 2147483647.4 still rounds to 2147483647, the
  // largest int, while 2147483647.5 would round to one more.
  constexpr double kBeyondInts = 2147483647.5;
  const Json* value = Get(key);
  if (value && value->is_number_float() && std::abs(value->get<double>()) < kBeyondInts)
    return static_cast<int>(std::lrint(value->get<double>()));
  return Holding(value).GetInt("value");
}

float JSONLocalStorage::GetFloat(const std::string& key) { return Holding(Get(key)).GetFloat("value"); }
std::string JSONLocalStorage::GetString(const std::string& key) { return Holding(Get(key)).GetAsString("value"); }

// Adds the key or replaces its value, then rewrites the whole file, so many calls in a row cost as
// many full writes.
void JSONLocalStorage::Store(const std::string& key, const Json& value) {
  (*DATA())[key] = value;
  Save();
}

void JSONLocalStorage::SetInt(const std::string& key, int value) { Store(key, value); }
void JSONLocalStorage::SetFloat(const std::string& key, float value) {
  // When StorableFloat gives nothing, the earlier value stays and the file is not written.
  if (const std::optional<float> storable = StorableFloat(key, value)) Store(key, *storable);
}
void JSONLocalStorage::SetString(const std::string& key, const std::string& value) { Store(key, value); }

// Changes the object in memory only; the file follows with the next Save or stored value.
void JSONLocalStorage::DeleteKey(const std::string& key) { DATA()->erase(key); }
void JSONLocalStorage::DeleteAll() { DATA()->clear(); }

// Entries come sorted by key, the order in which nlohmann::json keeps its objects.
LocalStorage::SerializedData JSONLocalStorage::GetSerializedData() {
  SerializedData data;
  for (const auto& [key, value] : DATA()->items()) {
    if (value.is_number_integer()) {
      data.emplace_back(key, value.get<int>());
    } else if (value.is_number_float()) {
      data.emplace_back(key, value.get<float>());
    } else {
      // Texts, booleans and nested values all go out as text, through the same conversion as
      // GetString.
      data.emplace_back(key, GetString(key));
    }
  }
  return data;
}

JsonRecord JSONLocalStorage::ReadDataFromFile() {
  try {
    const FileRead read = ReadDataFile(FILE_PATH(), kLargestFileBytes);
    // Thrown to join the failures of Deserialize, so that a single catch logs them all and returns
    // null.
    if (read.outcome == FileRead::Outcome::Refused) throw std::runtime_error(FILE_PATH().string() + " " + read.why);
    return Deserialize(read.bytes);
  } catch (const std::exception& error) {
    LogError(std::string("[JSONLocalStorage] Error in ReadDataFromFile - ") + error.what());
    return nullptr;
  }
}

JsonRecord JSONLocalStorage::Deserialize(const std::string& text) {
  // An empty text is read as an empty object, so an empty file is no error.
  JsonRecord data = Util::DeSerializeJSON(text.empty() ? "{}" : text);
  if (!data) throw std::runtime_error("the text is not a JSON object");
  return data;
}

void JSONLocalStorage::WriteDataToFile() {
  try {
    WriteFileAtomically(FILE_PATH(), Serialize(*DATA()));
  } catch (const std::exception& error) {
    // The failure ends here: the caller of Save or a setter is not told, and the new value remains
    // in memory.
    LogError(std::string("[JSONLocalStorage] Error in WriteDataToFile - ") + error.what());
  }
}

std::string JSONLocalStorage::Serialize(const Json& data) {
  // One line without indentation. Invalid UTF-8 is replaced by U+FFFD; by default dump would
  // throw, and one bad text would keep the whole store from being written.
  return data.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quillory
