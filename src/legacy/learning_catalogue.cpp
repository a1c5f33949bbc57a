#include "legacy/learning_catalogue.h"

#include <glib.h>

#include <nlohmann/json.hpp>

#include "engine/text.h"

namespace quillory {

bool CollateEqual(std::string_view a, std::string_view b) {
  return g_utf8_collate(ValidUtf8(a).c_str(), ValidUtf8(b).c_str()) == 0;
}

std::vector<JsonRecord> RecordsUnder(const BaseModel& model, const std::string& key) {
  const Json* array = model.Get<const Json*>(key);
  if (!array) return {};
  std::vector<JsonRecord> records;
  for (const Json& element : *array) {
    if (!element.is_object()) throw std::invalid_argument("an element of \"" + key + "\" is not a record");
    records.push_back(std::make_shared<Json>(element));
  }
  return records;
}

}  // namespace quillory
