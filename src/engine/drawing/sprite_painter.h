// Paints sprites at the pixel size at which they are shown.
#pragma once

#include <memory>
#include <string>

#include "engine/bitmap.h"

namespace quillory {

class Assets;

struct SpriteShape {
  int width = 0;  // Pixels, before turning.
  int height = 0;
  float pixelsPerUnit = 1;
  int quarterTurns = 0;  // Anticlockwise, 0 to 3.
  int fillPercent = 100;
  float border = 0;          // Units; 0 for the sliced sprite's own.
  bool keepsAspect = false;  // Cropped rather than stretched.
};

class SpritePainter {
 public:
  explicit SpritePainter(Assets& assets);
  ~SpritePainter();

  Bitmap Paint(const std::string& sprite, const SpriteShape& shape);
  static Bitmap Paint(const Bitmap& picture, const SpriteShape& shape);

 private:
  struct Documents;
  Assets& assets_;
  std::unique_ptr<Documents> documents_;
};

}  // namespace quillory
