/*
 * Text helpers on top of GLib. Those that count, cut or convert characters pass their input
 * through ValidUtf8 first, because GLib's functions expect valid text. Trimmed, ReplaceAll and
 * Split compare plain bytes and leave bad ones as they are.
 */
#include "engine/text.h"

#include <glib.h>

#include <memory>

namespace quillory {
namespace {

// Copies GLib's buffer into a string and then frees it, even if the copy throws.
std::string Take(char* owned) { return std::unique_ptr<char, decltype(&g_free)>(owned, g_free).get(); }

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, so it is not handed on. GLib rejects a nul inside the
  // given length, so valid text can be passed on as a C string without being cut short.
  return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::string ValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  return Take(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

int CharacterCount(std::string_view text) { return static_cast<int>(g_utf8_strlen(ValidUtf8(text).c_str(), -1)); }

std::string FirstCharacters(std::string_view text, int count) {
  std::string valid = ValidUtf8(text);
  if (count < CharacterCount(valid)) {
    // Cuts between characters, not bytes: the first 2 of "né!" take 3 bytes, as é takes two. A
    // negative count gives an empty string.
    valid.resize(g_utf8_offset_to_pointer(valid.c_str(), count < 0 ? 0 : count) - valid.c_str());
  }
  return valid;
}

std::string PlainLine(std::string_view text) {
  constexpr gunichar kNonJoiner = 0x200C, kJoiner = 0x200D;
  // Tags follow a black flag to make the flag of a region.
  constexpr gunichar kFirstTag = 0xE0020, kLastTag = 0xE007F;
  const auto is_kept = [](gunichar c) {
    switch (g_unichar_type(c)) {
      case G_UNICODE_CONTROL:
      case G_UNICODE_LINE_SEPARATOR:
      case G_UNICODE_PARAGRAPH_SEPARATOR: return false;
      // Joiners hold emoji sequences together and shape some scripts; other format characters,
      // such as direction overrides, are dropped.
      case G_UNICODE_FORMAT: return c == kNonJoiner || c == kJoiner || (c >= kFirstTag && c <= kLastTag);
      default: return true;
    }
  };
  // ValidUtf8 would mark a nul, which is never part of another character, as a bad byte.
  std::string without_nul(text);
  std::erase(without_nul, '\0');
  const std::string valid = ValidUtf8(without_nul);
  std::string plain;
  for (const char *c = valid.c_str(), *next = c; c < valid.c_str() + valid.size(); c = next) {
    next = g_utf8_next_char(c);
    if (is_kept(g_utf8_get_char(c))) plain.append(c, next);
  }
  return plain;
}

// Cleaned before it is cut, so dropped characters do not use up the length.
std::string PlainName(std::string_view text) { return FirstCharacters(PlainLine(text), kLongestTypedLine); }

// The result may be longer than the input, as ß becomes SS.
std::string UpperCase(std::string_view text) { return Take(g_utf8_strup(ValidUtf8(text).c_str(), -1)); }

// The result points into `text` and must not outlive its characters.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would match everywhere, and the loop would never end.
  if (from.empty()) return text;
  // Goes on behind the inserted text, so replacing "a" with "aa" doubles each a once and ends.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part means that empty text gives one empty part, and "a,,b" gives "a", ""
  // and "b".
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace quillory
