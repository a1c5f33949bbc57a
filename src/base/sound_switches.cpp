/*
 * Keeps the two switch sprites in step with the stored options and starts or stops the music to
 * match. A flip stores the new value before it redraws, because the drawing helpers read the store
 * again.
 */
#include "base/sound_switches.h"

#include "base/settings.h"
#include "engine/widgets/sprite.h"

namespace quillory {
namespace {

void ShowSound(const Node& sound_switch) {
  sound_switch->Get<Sprite>()->SetSprite(Settings::get().isGameSoundFX() ? "SoundOnButton" : "SoundOffButton");
}

void ApplyMusic(const Node& music_switch) {
  const bool on = Settings::get().isGameMusic();
  music_switch->Get<Sprite>()->SetSprite(on ? "MusicOnButton" : "MusicOffButton");
  if (const auto music = Loop_BG_Sound_Manager::Find()) on ? music->PlayAudio() : music->StopAudio();
}

}  // namespace

void StartSoundSwitches(const Node& sound_switch, const Node& music_switch) {
  ShowSound(sound_switch);
  ApplyMusic(music_switch);
}

void FlipSoundSwitch(const Node& sound_switch, SoundManager& sounds) {
  Settings::get().SetIsGameSoundFX(!Settings::get().isGameSoundFX());
  // Played after the store has changed, so the tap is heard when effects go on and not when they
  // go off.
  sounds.PlayTap();
  ShowSound(sound_switch);
}

void FlipMusicSwitch(const Node& music_switch, SoundManager& sounds) {
  sounds.PlayTap();
  Settings::get().SetIsGameMusic(!Settings::get().isGameMusic());
  ApplyMusic(music_switch);
}

}  // namespace quillory
