// The rule for the player's name that the three profile screens share.
#pragma once

#include <string_view>

#include "engine/text.h"

namespace quillory {

// The complaint about a name, which is also its term; "" for a good one.
inline std::string_view NameComplaint(std::string_view name) {
  constexpr int kFewestCharacters = 3;
  if (name.empty()) return "Please enter a name!";
  return CharacterCount(name) < kFewestCharacters ? "Name must be more than 3 characters!" : "";
}

}  // namespace quillory
