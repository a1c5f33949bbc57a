// Util: built-in resources, and JSON documents in texts and files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace quillory::Util {

std::optional<std::string> ReadTextFromResource(std::string_view resourceName);
std::optional<std::vector<std::uint8_t>> ReadBytesFromResource(std::string_view resourceName);

// A document of the data folder, such as a catalogue, takes some kilobytes; what is far larger is no such document.
inline constexpr std::uintmax_t kLargestDocumentBytes = 4 * 1024 * 1024;

// Turns a file's text into its stored form or back. An empty one leaves the text as it is.
using TextCodec = std::function<std::string(std::string_view)>;

// Its own inverse. It keeps a file from being read at a glance, and no more than that.
std::string ROT47Str(std::string_view value);
inline constexpr auto JSON_ENCODER_DECODER = ROT47Str;

// Each of these gives null for anything but a JSON object, and for one that is nested absurdly deep. A file that is no
// regular file, or larger than kLargestDocumentBytes, is left alone and told as such.
JsonRecord DeSerializeJSON(std::string_view jsonStr);
JsonRecord DeSerializeJsonDocFromResource(const std::string& resourceName);
JsonRecord DeSerializeJsonDocFromFile(const std::filesystem::path& filePath,
                                      const TextCodec& decodeMethod = JSON_ENCODER_DECODER);
// A file of that name in the data folder, when it holds a document, comes before the resource.
JsonRecord DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName);

// False for a null or empty document, and when the write fails.
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonRecord& jsonDoc,
                            const TextCodec& encodeMethod = JSON_ENCODER_DECODER);

std::filesystem::path FileUpdateLocation();

}  // namespace quillory::Util
