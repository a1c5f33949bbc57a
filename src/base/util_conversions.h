// Util: small conversions.
#pragma once

#include <fmt/format.h>

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quillory::Util {

// "key:value,key:value", with no comma at the end.
template <class Map>
std::string ConvertToString(const Map& d) {
  std::string text;
  for (const auto& [key, value] : d) text += fmt::format("{}:{},", key, value);
  return text.erase(text.find_last_not_of(',') + 1);
}

// The same entries under the text of their keys.
template <class Map>
auto ConvertToGenericDictionary(const Map& obj) {
  std::map<std::string, typename Map::mapped_type> converted;
  for (const auto& [key, value] : obj) converted.emplace(fmt::to_string(key), value);
  return converted;
}

std::string ToTitleCase(std::string_view word);

// From "RRGGBB"; white for an empty code. Throws std::invalid_argument for anything else.
Color GetColorByCode(std::string_view colorCode);

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};
constexpr Vector3 UpdateVector3(Vector3 /*v*/, float x, float y, float z) { return {x, y, z}; }

// Sorts the list. Throws std::invalid_argument for an empty one.
int Median(std::vector<int>& list);

bool IsNumber(const std::any& obj);

// The text with "?" for every character that ASCII lacks.
std::string AsciiBytes(std::string_view text);
// Of the ASCII bytes, as lower-case hex.
std::string SHA1Encode(std::string_view plainText);
// Of all the bytes, as lower-case hex.
std::string SHA1OfBytes(std::string_view bytes);

}  // namespace quillory::Util
