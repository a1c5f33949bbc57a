// The pictures of the Snakes and Ladders boards. They are drawn from the tables that the game plays by, so the two
// cannot differ.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace quillory {

class Assets;

// From a tile's middle to where tokens stand and snakes and ladders end, away from the number at its top left.
inline constexpr Vec2 kStandingPoint{10, -10};

// The bare tiles, which all boards share.
inline constexpr const char* kSnakesBoardSprite = "SnakesBoard";
// A board's snakes and ladders, with the tiles' numbers over them.
std::string SnakesArtworkSprite(int board);

void DefineSnakesArtwork(Assets& assets);

}  // namespace quillory
