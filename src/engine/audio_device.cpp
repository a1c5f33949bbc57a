// The system's audio device, through SDL_mixer.
#include <SDL_mixer.h>

#include <map>

#include "engine/audio.h"
#include "engine/drawing/handles.h"
#include "engine/log.h"
#include "engine/muted_standard_error.h"

namespace quillory {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;  // 46 ms. Waking for each buffer is most of what a still menu costs.
constexpr int kEffectChannels = 16;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class MixerOutput final : public AudioOutput {
 public:
  ~MixerOutput() override {
    // Music and chunks must be freed while the mixer is still open; left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(const std::filesystem::path& clip, float volume) override {
    auto [entry, is_new] = effects_.try_emplace(clip);
    Effect& effect = entry->second;
    // A clip is loaded on its first use and kept. A failed load leaves an empty entry, so later
    // calls log the fault without trying the file again.
    if (is_new) effect.chunk.reset(Mix_LoadWAV(clip.c_str()));
    if (!effect.chunk) return LogFault("cannot play " + clip.string());
    // Copies of one clip that start together would only add up to a bang.
    const Uint64 now = SDL_GetTicks64();
    // A dropped call does not move started_ms: of requests at 0, 40 and 80 ms, the first and the
    // last play.
    if (!is_new && now - effect.started_ms < kSameMomentMs) return;
    effect.started_ms = now;
    Mix_VolumeChunk(effect.chunk.get(), MixerVolume(volume));
    // Channel -1 takes any free one; when all are busy, the effect is left out.
    Mix_PlayChannel(-1, effect.chunk.get(), 0);
  }

  void PlayLoop(const std::filesystem::path& clip, float volume) override {
    // The old music is freed even if the new clip fails to load, so the loop before ends either
    // way.
    music_.reset(Mix_LoadMUS(clip.c_str()));
    if (!music_) return LogFault("cannot play " + clip.string());
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music_.get(), -1);
  }

  // Freeing music that is playing also halts it.
  void StopLoop() override { music_.reset(); }

  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

 private:
  static constexpr Uint64 kSameMomentMs = 60;

  struct Effect {
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    Uint64 started_ms = 0;
  };

  std::map<std::filesystem::path, Effect> effects_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenAudioDevice() {
  const MutedStandardError muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    // No MixerOutput exists yet to undo the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::make_shared<MixerOutput>();
}

}  // namespace quillory
