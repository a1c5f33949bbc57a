// A screen in memory, drawn by the software renderer: for screenshots and benchmarks.
#pragma once

#include <memory>

#include "engine/bitmap.h"
#include "engine/drawing/renderer.h"

namespace quillory {

class Offscreen {
 public:
  Offscreen(int width, int height, Assets& assets);
  ~Offscreen();

  Renderer& renderer() { return *renderer_; }
  SDL_Renderer* output() const;
  // The picture last drawn.
  Bitmap Pixels() const;

 private:
  struct Target;
  std::unique_ptr<Target> target_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace quillory
