// The letter keyboard of the local set-up.
#pragma once

#include "menus/key_board_creen.h"

namespace quillory {

// Hidden at first, and named "Keyboard". Its letter keys are named "KeyA" to "KeyZ".
Ref<KeyBoardCreen> BuildNameKeyboard(const Node& parent);

}  // namespace quillory
