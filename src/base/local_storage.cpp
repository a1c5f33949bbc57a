/*
 * Adds to the typed getters and setters of a concrete store what can be built from them alone:
 * lists kept as one joined text, a JSON text of all entries, and reads that store an initial value
 * first. Instance() decides which concrete store the app uses.
 */
#include "base/local_storage.h"

#include <nlohmann/json.hpp>

#include "base/default_local_storage.h"
#include "engine/app.h"
#include "engine/text.h"

namespace quillory {
namespace {

std::string ToJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
// An absent value becomes an empty JSON text, which keeps the entry well formed.
std::string ToJson(std::monostate) { return "\"\""; }

}  // namespace

LocalStorage& LocalStorage::Instance() { return State<DefaultLocalStorage>(); }

std::optional<std::vector<std::string>> LocalStorage::GetStringArray(const std::string& key) {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  return Split(text, SEPARATOR());
}

void LocalStorage::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += value + SEPARATOR();
  // Drops the last separator: "a" and "b" give "a,b," and then "a,b". An empty list stores "",
  // which GetStringArray reads back as nothing.
  if (!text.empty()) text.pop_back();
  SetString(key, text);
}

std::string LocalStorage::GetSerializedDataJSON(const SerializedData& data) {
  std::string entries;
  for (const auto& [key, value] : data) {
    if (!entries.empty()) entries += ", ";
    // The key goes through ToJson as well, so quotes in it are escaped. COINS with 700 gives {
    // "COINS":700 }.
    entries += ToJson(key) + ":" + std::visit([](const auto& held) { return ToJson(held); }, value);
  }
  return "{ " + entries + " }";
}

int LocalStorage::GetOrStoreInt(const std::string& key, int initial) {
  if (HasKey(key)) {
    const int stored = GetInt(key);
    if (HasKey(key)) return stored;  // Else it held no number, and has gone.
  }
  SetInt(key, initial);
  return initial;
}

std::string LocalStorage::GetOrStoreString(const std::string& key, const std::string& initial) {
  if (!HasKey(key)) SetString(key, initial);
  return GetStringOrDefault(key);
}

}  // namespace quillory
