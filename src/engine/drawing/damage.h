// The parts of the output that the next picture must paint again, kept as a few rectangles that do not overlap.
#pragma once

#include <SDL_rect.h>

#include <vector>

namespace quillory {

class Damage {
 public:
  // Everything is clipped to the output, which starts out whole and undamaged.
  void Reset(SDL_Rect output);

  void Add(SDL_Rect area);
  void AddEverything() { Add(output_); }
  // Grows whatever rectangle meets `area` until it holds the whole of it, for what must never be painted in parts.
  // Returns whether anything grew.
  bool KeepWhole(const SDL_Rect& area);

  bool IsEmpty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  SDL_Rect output_{};
  std::vector<SDL_Rect> rects_;
};

}  // namespace quillory
