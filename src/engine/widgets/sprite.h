// A picture stretched over its object's box: a named sprite of the assets, or a bitmap.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/widget.h"

namespace quillory {

struct Bitmap;

bool SpriteExists(std::string_view name);

class Sprite : public Widget {
 public:
  Sprite() : Widget(Kind::Sprite) {}

  const std::string& spriteName() const { return sprite_name_; }
  // "" shows nothing. An unknown name is a fault, so test names that come from outside with SpriteExists.
  void SetSprite(std::string name);
  const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
  void SetBitmap(std::shared_ptr<const Bitmap> bitmap);

  // The size that the picture was made for; zero when there is none.
  Vec2 NativeSize() const;
  void UseNativeSize() { object().SetSize(NativeSize()); }

  // The share that is shown, clockwise from the top.
  float fill() const { return fill_; }
  void SetFill(float fill) { Change(fill_, std::clamp(fill, 0.f, 1.f)); }

  // The width at which the border of a sliced sprite is drawn; 0 for the width it was made with.
  float border() const { return border_; }
  void SetBorder(float border) { Change(border_, border); }

  // Covers the whole window, margins included. Without a picture it is a wash of the object's colour.
  bool coversWindow() const { return covers_window_; }
  void CoverWindow() { Change(covers_window_, true); }

 private:
  std::string sprite_name_;
  std::shared_ptr<const Bitmap> bitmap_;
  float fill_ = 1;
  float border_ = 0;
  bool covers_window_ = false;
};

// Shows the sprites PREFIX1, PREFIX2, ... on its object's Sprite, round and round.
class SpriteAnimation : public Component {
 public:
  SpriteAnimation(std::string prefix, float frames_per_second)
      : prefix_(std::move(prefix)), frame_seconds_(1 / frames_per_second) {}

  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  void ShowNextFrame();

  std::string prefix_;
  float frame_seconds_;
  int frame_ = 0;
};

}  // namespace quillory
