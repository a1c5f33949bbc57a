// The emoji picker of an online game.
#pragma once

#include "menus/emoji_screen_script.h"

namespace quillory {

// A hidden dialog named "EmojiPicker". Its cells are named after their emoji.
Ref<EmojiScreenScript> BuildEmojiPicker(const Node& parent);

}  // namespace quillory
