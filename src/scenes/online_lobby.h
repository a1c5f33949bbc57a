// The online lobby, and the object that stands for a player in it.
#pragma once

#include "online/online_container_script.h"

namespace quillory {

// A screen of its own, hidden at first.
Ref<OnLineContainerScript> BuildLobby(const Node& parent, Ref<SoundManager> sounds);
// The picture is its first sprite and lies at its origin.
Template PlayerObjectTemplate();

}  // namespace quillory
