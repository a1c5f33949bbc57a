/*
 * Reads JSON objects from resources and data files and writes them back. Text that was read goes
 * through DeSerializeJSON, which answers bad input with null, so callers test one result instead
 * of catching parse errors. Files also pass through a codec, and reading must undo the one used
 * for writing.
 */
#include "base/util_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/util.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "platform/data_troubles.h"
#include "platform/system.h"

namespace quillory::Util {
namespace {

// Copying and printing JSON recurse, so a document that is nested without end would exhaust the stack.
constexpr int kDeepestNesting = 100;

// Each array or object uses up one level, and plain values use none. A hundred nested containers
// pass; the next one finds no level left and fails, even if it is empty.
bool IsShallow(const Json& value, int levels_left = kDeepestNesting) {
  if (!value.is_structured()) return true;
  return levels_left > 0 &&
         std::all_of(value.begin(), value.end(), [&](const Json& inner) { return IsShallow(inner, levels_left - 1); });
}

}  // namespace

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
    // Turns the 94 printable characters by half their number, so a second pass restores them: 'A'
    // is 65, (65 + 14) % 94 is 79, and '!' + 79 is 'p'. Spaces, line breaks and bytes beyond ASCII
    // stay.
    if (c >= '!' && c <= '~') c = static_cast<char>('!' + (c + 14) % 94);
  }
  return turned;
}

JsonRecord DeSerializeJSON(std::string_view jsonStr) {
  Json document = Json::parse(jsonStr, nullptr, /*allow_exceptions=*/false);
  // A failed parse yields a discarded value, which is no object and so ends as null too. The depth
  // is checked before the document is handed out.
  return document.is_object() && IsShallow(document) ? std::make_shared<Json>(std::move(document)) : nullptr;
}

JsonRecord DeSerializeJsonDocFromResource(const std::string& resourceName) {
  Log("[DE-SERIALIZE] OPENING RESOURCE :" + resourceName);
  // A resource that cannot be read becomes empty text, which does not parse and so gives null.
  return DeSerializeJSON(ReadTextFromResource(resourceName).value_or(""));
}

JsonRecord DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, const TextCodec& decodeMethod) {
  const FileRead read = ReadDataFile(filePath, kLargestDocumentBytes);
  if (read.outcome != FileRead::Outcome::Read) return nullptr;
  Log("[DE-SERIALIZE] OPENING FILE :" + filePath.string());
  return DeSerializeJSON(decodeMethod ? decodeMethod(read.bytes) : read.bytes);
}

JsonRecord DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName) {
  // The null codec means that the cached copy must be plain JSON, not text in the ROT47 form.
  JsonRecord cached = DeSerializeJsonDocFromFile(Service<System>().DataFolder() / resourceName, nullptr);
  return cached ? cached : DeSerializeJsonDocFromResource(resourceName);
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonRecord& jsonDoc,
                            const TextCodec& encodeMethod) {
  if (!jsonDoc || jsonDoc->empty()) return false;
  try {
    // dump throws on a string that is not valid UTF-8, so it belongs inside the try: that failure
    // also ends as false.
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
