// The player's badge, and the three screens that it opens.
#pragma once

#include "menus/player_profile_icon_script.h"

namespace quillory {

// The badge goes along the top of `menu`, and its screens, hidden, under `scene`.
Ref<PlayerProfileiConScript> BuildProfile(const Node& menu, const Node& scene);

}  // namespace quillory
