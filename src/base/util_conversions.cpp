/*
 * Converts texts, colours, numbers and hashes, keeping no state between calls. SHA1Encode reduces
 * its text to ASCII before hashing, while SHA1OfBytes hashes the bytes as they are, so the two
 * give the same digest for pure ASCII text.
 */
#include "base/util_conversions.h"

#include <glib.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/text.h"

namespace quillory::Util {

std::string ToTitleCase(std::string_view word) {
  const std::string first = FirstCharacters(word, 1);
  return UpperCase(first) + ValidUtf8(word).substr(first.size());
}

Color GetColorByCode(std::string_view colorCode) {
  if (colorCode.empty()) return kWhite;
  const char* const end = colorCode.data() + colorCode.size();
  std::uint32_t rgb = 0;
  // Parsing stops at the first character that is no hex digit, so it must have reached the end:
  // "12G4F6" stops at the G and throws.
  if (colorCode.size() != 6 || std::from_chars(colorCode.data(), end, rgb, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not six hex digits", colorCode));
  }
  return Color::Hex(rgb);
}

int Median(std::vector<int>& list) {
  if (list.empty()) throw std::invalid_argument("an empty list has no median");
  std::sort(list.begin(), list.end());
  // An odd count makes both positions the same; four elements use 1 and 2. The 64-bit sum cannot
  // overflow, and halves are cut toward zero, so 1 and 2 give 1.
  return static_cast<int>((std::int64_t{list[(list.size() - 1) / 2]} + list[list.size() / 2]) / 2);
}

bool IsNumber(const std::any& obj) {
  const std::type_info& type = obj.type();
  return type == typeid(std::int32_t) || type == typeid(std::int64_t) || type == typeid(long long) ||
         type == typeid(float) || type == typeid(double);
}

std::string AsciiBytes(std::string_view text) {
  constexpr unsigned char kFirstBeyondAscii = 0x80, kFirstLeadByte = 0xC0;
  std::string ascii;
  for (const unsigned char byte : text) {
    if (byte < kFirstBeyondAscii) ascii += static_cast<char>(byte);
    // A UTF-8 lead byte stands for its whole character, and the continuation bytes 0x80 to 0xBF
    // add nothing, so a two-byte letter becomes one "?".
    if (byte >= kFirstLeadByte) ascii += '?';
  }
  return ascii;
}

std::string SHA1Encode(std::string_view plainText) { return SHA1OfBytes(AsciiBytes(plainText)); }

std::string SHA1OfBytes(std::string_view bytes) {
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), static_cast<gssize>(bytes.size())), g_free);
  return digest.get();
}

}  // namespace quillory::Util
