/*
 * Plays effects and music through the audio sources listed on two components, which both survive
 * scene changes. PlayAudio for effects checks the sound switch at each call, while music checks
 * its switch only when a track starts, so silencing a running track takes StopAudio.
 */
#include "base/sound_manager.h"

#include "base/settings.h"
#include "engine/app.h"

namespace quillory {
namespace {

constexpr float kMusicVolume = 0.3f;

}  // namespace

void SoundManager::OnWake() { object().KeepAcrossScenes(); }

void SoundManager::PlayAudio(int soundId) {
  AudioSource& source = *sourceList.at(ACTION_SOURCE);
  source.volume = 1;
  if (Settings::get().isGameSoundFX()) source.PlayOneShot(clipList.at(soundId));
}

void SoundManager::PlayBamSeries() {
  AudioSource& source = *sourceList.at(ACTION_SOURCE);
  source.clip = clipList.at(index++);
  source.loop = false;
  source.Play();
}

Ref<Loop_BG_Sound_Manager> Loop_BG_Sound_Manager::Find() {
  const Node music = App::Current().Find(kObjectName);
  return music ? music->Get<Loop_BG_Sound_Manager>() : nullptr;
}

void Loop_BG_Sound_Manager::OnWake() { object().KeepAcrossScenes(); }

void Loop_BG_Sound_Manager::PlayAudio() {
  AudioSource& source = *sourceList.at(BG_SOURCE);
  source.volume = kMusicVolume;
  // The track moves on even when music is off. With three clips, 2 becomes 3, which is past the
  // end, and wraps to 0.
  if (++iSoundTrackId >= static_cast<int>(clipList.size())) iSoundTrackId = 0;
  if (!Settings::get().isGameMusic()) return;
  source.clip = clipList.at(iSoundTrackId);
  source.loop = true;
  source.Play();
}

void Loop_BG_Sound_Manager::StopAudio() { sourceList.at(BG_SOURCE)->Stop(); }

}  // namespace quillory
