// Flattens the shown objects into back-to-front order, for drawing and for finding what a finger touches.
#pragma once

#include <vector>

#include "engine/game_object.h"

namespace quillory {

// An object with all that it inherits from those above it.
struct Placement {
  const GameObject* object = nullptr;
  const Widget* widget = nullptr;
  Transform world;
  // The scale without the factors that are being tweened.
  Vec2 restingScale{1, 1};
  Rect clip = Rect::Around({}, kCanvasSize);
  float alpha = 1;
  Layer layer = Layer::Default;
  int depth = 0;
  bool takesTaps = true;
};

class DrawOrder {
 public:
  // Replaces `widgets` by those that can be seen, the hindmost first.
  static void CollectWidgets(const GameObject& root, std::vector<Placement>& widgets);
  static Ref<TapArea> TopmostTapArea(const GameObject& root, Vec2 point);

 private:
  // Visits the shown objects below `object`, passing over those without widgets when `only_widgets` holds.
  template <bool only_widgets, class Visitor>
  static void Walk(const GameObject& object, const Placement& above, Visitor& visit);
};

}  // namespace quillory
