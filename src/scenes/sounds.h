// The objects that play the game's sounds.
#pragma once

#include "base/sound_manager.h"
#include "engine/game_object.h"

namespace quillory {

// The one player of effects, which all scenes share; made when it is first asked for.
Ref<SoundManager> SharedSoundManager();
Template MusicTemplate();

}  // namespace quillory
