/*
 * Paints single strokes, and works out which places differ between two lists of them. When both
 * lists have the same sources in the same order, AddTo compares them pair by pair. Otherwise it
 * looks for the longest run of common strokes in unchanged order, and damages the reach of each
 * stroke, old or new, that is outside the run or looks different.
 */
#include "engine/drawing/strokes.h"

#include <algorithm>

namespace quillory {
namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool operator==(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// The serial in picture stands for the texture, whose address could be used again by a later one.
// A differing source alone does not count here.
bool Stroke::LooksLike(const Stroke& other) const {
  return picture == other.picture && target == other.target && clockwise == other.clockwise &&
         pivot.x == other.pivot.x && pivot.y == other.pivot.y && tint == other.tint && blend == other.blend &&
         clip == other.clip;
}

void Stroke::Paint(SDL_Renderer* output, const SDL_Rect& area) const {
  SDL_Rect cut;
  if (!SDL_IntersectRect(&clip, &area, &cut)) return;
  SDL_RenderSetClipRect(output, &cut);
  if (!texture) {
    SDL_SetRenderDrawBlendMode(output, blend);
    SDL_SetRenderDrawColor(output, tint.r, tint.g, tint.b, tint.a);
    // A null rectangle means the whole output, which the clip narrows to the cut.
    SDL_RenderFillRect(output, nullptr);
    return;
  }
  // A texture keeps these settings and several strokes may share it, so they are set for each
  // stroke.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
  if (clockwise == 0) {
    SDL_RenderCopy(output, texture, nullptr, &target);
  } else {
    SDL_RenderCopyEx(output, texture, nullptr, &target, clockwise, &pivot, SDL_FLIP_NONE);
  }
}

void PictureDifference::AddTo(Damage& damage, const std::vector<Stroke>& before, const std::vector<Stroke>& after) {
  // Mostly the same things are drawn in the same order, and only some of them look different.
  const bool same_things = before.size() == after.size() &&
                           std::equal(before.begin(), before.end(), after.begin(),
                                      [](const Stroke& a, const Stroke& b) { return a.source == b.source; });
  if (same_things) {
    for (size_t i = 0; i < after.size(); ++i) {
      if (before[i].LooksLike(after[i])) continue;
      // The old place must lose the stroke and the new one must gain it, so both are damaged.
      damage.Add(before[i].reach);
      damage.Add(after[i].reach);
    }
    return;
  }

  // Otherwise the strokes that keep their order are the longest run of them whose places before rise.
  index_before_.clear();
  // If a source occurs twice, emplace keeps its first place.
  for (size_t i = 0; i < before.size(); ++i) index_before_.emplace(before[i].source, static_cast<int>(i));
  matches_.assign(after.size(), -1);
  for (size_t j = 0; j < after.size(); ++j) {
    if (const auto found = index_before_.find(after[j].source); found != index_before_.end()) {
      matches_[j] = found->second;
    }
  }
  // tails_[n] ends the run of n + 1 strokes whose last place before is lowest. From A B C D to A C
  // B D the places are 0 2 1 3: B replaces C in tails_, so A B D is the run and C is damaged.
  tails_.clear();
  links_.assign(after.size(), -1);
  for (int j = 0; j < static_cast<int>(after.size()); ++j) {
    if (matches_[j] < 0) continue;
    const auto place = std::lower_bound(tails_.begin(), tails_.end(), matches_[j],
                                        [&](int tail, int value) { return matches_[tail] < value; });
    if (place != tails_.begin()) links_[j] = *(place - 1);
    if (place == tails_.end()) {
      tails_.push_back(j);
    } else {
      *place = j;
    }
  }
  kept_before_.assign(before.size(), false);
  kept_after_.assign(after.size(), false);
  // The links lead from the end of the longest run back to its start, where the link is -1.
  for (int j = tails_.empty() ? -1 : tails_.back(); j >= 0; j = links_[j]) {
    const int i = matches_[j];
    if (!before[i].LooksLike(after[j])) continue;
    kept_before_[i] = true;
    kept_after_[j] = true;
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (!kept_before_[i]) damage.Add(before[i].reach);
  }
  for (size_t j = 0; j < after.size(); ++j) {
    if (!kept_after_[j]) damage.Add(after[j].reach);
  }
}

}  // namespace quillory
