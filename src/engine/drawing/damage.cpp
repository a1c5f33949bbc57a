#include "engine/drawing/damage.h"

namespace quillory {
namespace {

// Two rectangles become one when that paints no more than this many pixels beyond the two, which costs less than
// going over every stroke twice.
constexpr long kFreePixels = 48 * 48;
// More rectangles than this become the one around them all.
constexpr size_t kMostRects = 12;
// A damage that covers more than this share of the output is painted whole, in one go.
constexpr double kShareForEverything = 0.6;

long Area(const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void Damage::Reset(SDL_Rect output) {
  output_ = output;
  rects_.clear();
}

void Damage::Add(SDL_Rect area) {
  if (!SDL_IntersectRect(&area, &output_, &area)) return;
  for (size_t i = 0; i < rects_.size();) {
    const SDL_Rect& other = rects_[i];
    const SDL_Rect joined = Union(area, other);
    if (SDL_HasIntersection(&area, &other) || Area(joined) <= Area(area) + Area(other) + kFreePixels) {
      area = joined;
      rects_.erase(rects_.begin() + static_cast<long>(i));
      i = 0;  // The larger rectangle may now meet one that was passed over.
    } else {
      ++i;
    }
  }
  rects_.push_back(area);

  long painted = 0;
  for (const SDL_Rect& rect : rects_) painted += Area(rect);
  if (painted > kShareForEverything * static_cast<double>(Area(output_))) {
    rects_.assign(1, output_);
  } else if (rects_.size() > kMostRects) {
    SDL_Rect around = rects_.front();
    for (const SDL_Rect& rect : rects_) around = Union(around, rect);
    rects_.assign(1, around);
  }
}

bool Damage::KeepWhole(const SDL_Rect& area) {
  SDL_Rect visible;
  if (!SDL_IntersectRect(&area, &output_, &visible)) return false;
  for (const SDL_Rect& rect : rects_) {
    if (SDL_HasIntersection(&rect, &visible) && !Contains(rect, visible)) {
      Add(visible);
      return true;
    }
  }
  return false;
}

}  // namespace quillory
