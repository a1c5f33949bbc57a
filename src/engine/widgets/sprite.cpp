/*
 * A Sprite holds a name or a bitmap, and setting one clears the other. SpriteAnimation changes the
 * name on a repeating timer, and finds its last frame by asking whether the next one exists.
 */
#include "engine/widgets/sprite.h"

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/bitmap.h"

namespace quillory {
namespace {

constexpr std::string_view kNextFrame = "ShowNextFrame";

}  // namespace

bool SpriteExists(std::string_view name) { return App::Current().assets().FindSprite(name) != nullptr; }

void Sprite::SetSprite(std::string name) {
  if (!name.empty() && !SpriteExists(name)) {
    LogFault("missing sprite \"" + name + "\" on \"" + object().name() + "\"");
    // From here on an unknown name counts as "", so the picture goes blank.
    name.clear();
  }
  Change(bitmap_, {});
  Change(sprite_name_, std::move(name));
}

void Sprite::SetBitmap(std::shared_ptr<const Bitmap> bitmap) {
  Change(sprite_name_, {});
  Change(bitmap_, std::move(bitmap));
}

Vec2 Sprite::NativeSize() const {
  if (bitmap_) return {static_cast<float>(bitmap_->width), static_cast<float>(bitmap_->height)};
  const SpriteInfo* info = App::Current().assets().FindSprite(sprite_name_);
  return info ? info->size : Vec2{};
}

void SpriteAnimation::Play() {
  // Playing again restarts the one timer instead of adding a second.
  Stop();
  frame_ = 0;
  // The first picture shows at once, since the timer first fires one frame length later.
  ShowNextFrame();
  InvokeRepeating(kNextFrame, frame_seconds_, frame_seconds_, &SpriteAnimation::ShowNextFrame);
}

void SpriteAnimation::Stop() { CancelInvoke(kNextFrame); }

bool SpriteAnimation::IsPlaying() const { return IsInvoking(kNextFrame); }

void SpriteAnimation::ShowNextFrame() {
  // Numbers must have no gaps: with sprites 1 to 3, 4 is not found and 1 follows.
  if (!SpriteExists(prefix_ + std::to_string(++frame_))) frame_ = 1;
  object().Get<Sprite>()->SetSprite(prefix_ + std::to_string(frame_));
}

}  // namespace quillory
