/*
 * One depth-first walk serves both drawing and touch. At each object Walk joins the placement
 * handed down with the object's own transform, alpha, layer and depth, calls the visitor, then
 * hands the result to the children. CollectWidgets gathers and sorts what it meets, while
 * TopmostTapArea keeps the frontmost hit. Both compare with IsBehind, so touches follow the order
 * of the picture.
 */
#include "engine/drawing/draw_order.h"

#include "engine/widgets/tap_area.h"

namespace quillory {
namespace {

bool IsBehind(const Placement& a, const Placement& b) {
  return a.layer != b.layer ? a.layer < b.layer : a.depth < b.depth;
}

}  // namespace

template <bool only_widgets, class Visitor>
void DrawOrder::Walk(const GameObject& object, const Placement& above, Visitor& visit) {
  if (!object.shown_ || object.local_.scale.x == 0 || object.local_.scale.y == 0) return;
  // Skips whole branches without widgets; the tap search must still enter them.
  if (only_widgets && object.widgets_below_ == 0) return;
  Placement here{
      .object = &object,
      .widget = object.widget_,
      .world = above.world.Then(object.local_),
      .restingScale = object.scale_is_tweening_ ? above.restingScale : above.restingScale * object.local_.scale,
      .clip = above.clip,
      .alpha = above.alpha * object.alpha_,
      .layer = object.layer_.value_or(above.layer),
      .depth = object.depth_.value_or(above.depth),
      .takesTaps = above.takesTaps && object.takes_taps_,
  };
  visit(here);
  // Narrowed only after the visit, so an object's clip binds its children and not itself.
  if (object.clips_) here.clip = here.clip.Intersection(here.world.Bounds(object.size_));
  for (const auto& child : object.children_) Walk<only_widgets>(*child, here, visit);
}

void DrawOrder::CollectWidgets(const GameObject& root, std::vector<Placement>& widgets) {
  widgets.clear();
  auto collect = [&](const Placement& here) {
    if (here.widget && here.alpha * here.object->color().a > 0) widgets.push_back(here);
  };
  Walk<true>(root, {}, collect);
  // Stable, so that equals in layer and depth stay in walk order, children over their parent.
  std::stable_sort(widgets.begin(), widgets.end(), IsBehind);
}

Ref<TapArea> DrawOrder::TopmostTapArea(const GameObject& root, Vec2 point) {
  Placement topmost;
  auto test = [&](const Placement& here) {
    const TapArea* area = here.object->tap_area_;
    if (!area || !area->enabled || !here.takesTaps || !here.clip.Contains(point)) return;
    if (!Rect::Around({}, here.object->size()).Contains(here.world.Invert(point))) return;
    // On a tie the later one wins, which matches the stable sort.
    if (!topmost.object || !IsBehind(here, topmost)) topmost = here;
  };
  Walk<false>(root, {}, test);
  return topmost.object ? topmost.object->tap_area_ : nullptr;
}

}  // namespace quillory
