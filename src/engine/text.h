// UTF-8 text, counted in characters.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// Whether every byte is part of a character of valid UTF-8 other than nul.
bool IsValidUtf8(std::string_view text);
// The text with a replacement mark for every byte that is not valid UTF-8.
std::string ValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);
// The first `count` characters.
std::string FirstCharacters(std::string_view text, int count);
std::string UpperCase(std::string_view text);
// The text as one line that shows what it says, for a name that somebody typed or sent: valid UTF-8 without line
// breaks, tabs and other control characters, direction marks and overrides, or any other invisible format character.
// The joiners that emoji and many scripts are written with stay.
std::string PlainLine(std::string_view text);
// A player types at most this many characters into one line, more than a line can show, which keeps a paste of a
// whole book out. A name that is kept is never longer.
inline constexpr int kLongestTypedLine = 200;
// A name as it is shown and stored: a plain line of at most kLongestTypedLine characters.
std::string PlainName(std::string_view text);
std::string_view Trimmed(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Empty parts are kept, and none is trimmed.
std::vector<std::string> Split(std::string_view text, char separator);

// The number that the whole text spells, blanks around it aside, in any locale. Nothing when it does not fit a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

}  // namespace quillory
