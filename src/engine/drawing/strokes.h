// A picture as the list of copies and fills that make it, and what changed from one such list to the next.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/drawing/damage.h"

namespace quillory {

// One copy of a texture, or one fill, with everything that decides the pixels it leaves.
struct Stroke {
  const void* source = nullptr;    // What made it, so that it can be followed from one picture to the next.
  SDL_Texture* texture = nullptr;  // None for a fill of `tint`.
  std::uint64_t picture = 0;       // The texture's serial number, never 0: the same number, the same pixels.
  SDL_Rect target{};
  double clockwise = 0;  // Degrees.
  SDL_Point pivot{};
  SDL_Color tint{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Rect clip{};
  SDL_Rect reach{};  // The pixels that it can touch.
  // A stretched copy samples its texture differently when it is cut, so it is only ever painted whole.
  bool mayBeCut = true;

  bool LooksLike(const Stroke& other) const;
  // Puts it on the output, within `area`.
  void Paint(SDL_Renderer* output, const SDL_Rect& area) const;
};

// Finds what two pictures do not share: the strokes that are not in both, alike and in the same order.
class PictureDifference {
 public:
  void AddTo(Damage& damage, const std::vector<Stroke>& before, const std::vector<Stroke>& after);

 private:
  std::unordered_map<const void*, int> index_before_;
  std::vector<int> matches_;  // For each stroke after, its place before, or -1.
  std::vector<int> tails_, links_;
  std::vector<bool> kept_before_, kept_after_;
};

}  // namespace quillory
