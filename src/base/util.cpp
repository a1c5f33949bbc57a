/*
 * Shared helpers for logging, shuffling, sprite sizing and single sounds, which read the clock and
 * the sound option afresh at each call.
 */
#include "base/util.h"

#include "base/settings.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/widgets/sprite.h"

namespace quillory::Util {

void Log(std::string_view message, const Node& context) {
  LogInfo(std::string(message) + (context ? " (" + context->name() + ")" : ""));
}

Random ShuffleGenerator() { return Random(App::Current().clock().UtcMillis() % 1000); }

void SetSize(int iSize, const Node& _go) {
  const Ref<Sprite> sprite = _go->GetInChildren<Sprite>();
  const Vec2 native = sprite->NativeSize();
  // One factor for both sides keeps the proportions: 200 by 100 with iSize 50 becomes 50 by 25.
  // The test avoids dividing by zero.
  if (const float longer = std::max(native.x, native.y); longer > 0) sprite->node()->SetSize(native * (iSize / longer));
}

void PlaySoundClipFromResource(std::string_view pathWithName) {
  if (Settings::get().isGameSoundFX()) PlayClipOnce(pathWithName);
}

}  // namespace quillory::Util
