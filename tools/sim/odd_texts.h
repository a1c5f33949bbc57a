// Things to type and links to open, from the ordinary to the malformed.
#pragma once

#include <string>

#include "engine/random.h"

namespace quillory::sim {

// Some of them name `roomCode`.
std::string AnyText(Random& random, const std::string& roomCode);
std::string AnyLink(Random& random, const std::string& roomCode);

std::string InviteLink(const std::string& roomCode);

}  // namespace quillory::sim
