#include "base/util_files.h"

#include <nlohmann/json.hpp>

#include "base/util.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "platform/system.h"

namespace quillory::Util {

std::optional<std::string> ReadTextFromResource(std::string_view resourceName) {
  return App::Current().assets().ReadResource(resourceName);
}

std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view resourceName) {
  const std::optional<std::string> text = ReadTextFromResource(resourceName);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::string ROT47Str(std::string_view value) {
  std::string turned(value);
  for (char& c : turned) {
    if (c >= '!' && c <= '~') c = static_cast<char>('!' + (c + 14) % 94);
  }
  return turned;
}

JsonRecord DeSerializeJSON(std::string_view jsonStr) {
  Json document = Json::parse(jsonStr, nullptr, /*allow_exceptions=*/false);
  return document.is_object() ? std::make_shared<Json>(std::move(document)) : nullptr;
}

JsonRecord DeSerializeJsonDocFromResource(const std::string& resourceName) {
  return DeSerializeJSON(ReadTextFromResource(resourceName).value_or(""));
}

JsonRecord DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, const TextCodec& decodeMethod) {
  const std::optional<std::string> text = ReadFile(filePath);
  if (!text) return nullptr;
  return DeSerializeJSON(decodeMethod ? decodeMethod(*text) : *text);
}

JsonRecord DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName) {
  JsonRecord cached = DeSerializeJsonDocFromFile(Service<System>().DataFolder() / resourceName, nullptr);
  return cached ? cached : DeSerializeJsonDocFromResource(resourceName);
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonRecord& jsonDoc,
                            const TextCodec& encodeMethod) {
  if (!jsonDoc || jsonDoc->empty()) return false;
  try {
    const std::string text = jsonDoc->dump();
    WriteFileAtomically(filePath, encodeMethod ? encodeMethod(text) : text);
    return true;
  } catch (const std::exception& error) {
    LogError(error.what());
    return false;
  }
}

std::filesystem::path FileUpdateLocation() { return Service<System>().DataFolder() / "njfu"; }

}  // namespace quillory::Util
