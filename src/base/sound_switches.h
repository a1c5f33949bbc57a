// What the sound and music switches do, in the main menu and on the pause screen alike. A switch is an object with a
// Sprite.
#pragma once

#include "base/sound_manager.h"

namespace quillory {

// Sets both sprites from the stored options and, when music is on, plays the next track.
void StartSoundSwitches(const Node& sound_switch, const Node& music_switch);
void FlipSoundSwitch(const Node& sound_switch, SoundManager& sounds);
void FlipMusicSwitch(const Node& music_switch, SoundManager& sounds);

}  // namespace quillory
