// UTF-8 text, counted in characters.
#pragma once

#include <string>
#include <string_view>

namespace quillory {

// The text with a replacement mark for every byte that is not valid UTF-8.
std::string ValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);
// The first `count` characters.
std::string FirstCharacters(std::string_view text, int count);
std::string UpperCase(std::string_view text);
std::string_view Trimmed(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace quillory
