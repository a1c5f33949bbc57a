/*
 * Resolves clip names to resource files and hands them to the app's AudioOutput, if it has one; an
 * unknown clip is logged and not played.
 */
#include "engine/audio.h"

#include "engine/app.h"
#include "engine/assets.h"

namespace quillory {
namespace {

AudioOutput* Output() { return App::Current().TryService<AudioOutput>(); }

const std::filesystem::path* FindClip(std::string_view clip) {
  const std::filesystem::path* path = App::Current().assets().FindResource(clip);
  if (!path) LogFault("missing sound \"" + std::string(clip) + "\"");
  return path;
}

}  // namespace

void PlayClipOnce(std::string_view clip, float volume) {
  if (const auto* path = FindClip(clip); path && Output()) Output()->PlayEffect(*path, volume);
}

void AudioSource::Play() {
  Stop();
  if (!loop) return PlayOneShot(clip);
  const auto* path = FindClip(clip);
  is_looping_ = path != nullptr;
  if (path && Output()) Output()->PlayLoop(*path, volume);
}

void AudioSource::Stop() {
  // A source that is not looping never reaches StopLoop, so hiding it leaves another source's loop
  // running.
  if (std::exchange(is_looping_, false) && Output()) Output()->StopLoop();
}

}  // namespace quillory
