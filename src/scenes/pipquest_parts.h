// What Pipquest adds to the Ludo scene: the panel of dots, the players' plates, and the style's banner and badges.
#pragma once

#include "ludo/ludo_in_game_script.h"

namespace quillory {

// Call once the seats are built. The badges lie in the two yards that stay empty.
void BuildPipquestParts(const Node& scene, LudoInGameScript& game, Vec2 red_yard, Vec2 yellow_yard);

}  // namespace quillory
