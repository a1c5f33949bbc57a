// A window, its object's box, onto taller content that moves up and down by dragging or by the wheel.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class ScrollView : public Component {
 public:
  // Adds a scroll view to `parent`.
  static Ref<ScrollView> Create(const Node& parent, std::string name, Vec2 position, Vec2 size);

  // The parent of what scrolls. At offset 0 its origin is `content_origin` units below the window's top edge.
  Node content() const { return content_; }
  void SetContentHeight(float height, float content_origin = 0);

  // How far the content has moved up; it stays within the content.
  float offset() const { return offset_; }
  void SetOffset(float offset);
  float MaxOffset() const;

  // A finger is dragging the content, or the wheel has just turned.
  bool IsDragging() const;

  // An object that shows the place; it slides up and down beside the window, under the same parent.
  void SetThumb(Node thumb);

 private:
  void Drag(Vec2 step);
  void TurnWheel(float notches);
  Routine Coast(int fling);

  Node content_;
  Node thumb_;
  float content_height_ = 0;
  float content_origin_ = 0;
  float offset_ = 0;
  float speed_ = 0;  // Units a second.
  double last_drag_time_ = 0;
  double wheel_until_ = 0;
  int flings_ = 0;
  bool is_dragged_ = false;
};

}  // namespace quillory
