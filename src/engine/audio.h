// Sound. A clip is named by its resource, such as "Sounds/Audio/Roll_Dice".
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/component.h"

namespace quillory {

// The device's loudspeaker. A device without this service plays silently.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Over whatever else is playing. Volumes run from 0 to 1.
  virtual void PlayEffect(const std::filesystem::path& clip, float volume) = 0;
  // In place of the loop before.
  virtual void PlayLoop(const std::filesystem::path& clip, float volume) = 0;
  virtual void StopLoop() = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The system's audio device, or null when there is none.
std::shared_ptr<AudioOutput> OpenAudioDevice();

void PlayClipOnce(std::string_view clip, float volume = 1);

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;

  // Plays `clip` from its beginning. One source loops at a time.
  void Play();
  void Stop();
  bool IsLooping() const { return is_looping_; }
  void PlayOneShot(std::string_view other_clip) const { PlayClipOnce(other_clip, volume); }

 private:
  void OnDisable() override { Stop(); }

  bool is_looping_ = false;
};

}  // namespace quillory
