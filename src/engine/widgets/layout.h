// Components that place their object, or its active children, when asked to.
#pragma once

#include "engine/game_object.h"

namespace quillory {

// Cells of one size, filled row by row from the top left.
class Grid : public Component {
 public:
  int columns = 1;
  Vec2 cellSize;
  Vec2 spacing;
  // The cells hang down from the object's origin (as a scroll view's content needs) instead of lying around it.
  bool hangsFromOrigin = false;

  void Reposition();
  // Of all the cells together.
  Vec2 Extent() const;
};

// One row or column around the object's origin, in which each child takes the room of its own box.
class Table : public Component {
 public:
  bool isRow = false;
  float spacing = 0;

  void Reposition();
};

// Holds a point of its object's box at a distance from a point of the parent's box. Points are shares of a box:
// (0, 0) its bottom left, (1, 1) its top right.
class Anchor : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { Pin(anchor_, pivot_, offset); }
  void Pin(Vec2 anchor, Vec2 pivot, Vec2 offset);

 private:
  void OnParentResized() override { SetOffset(offset_); }

  Vec2 anchor_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 offset_;
};

// Stretches its object from the bottom edge of the parent's box to `topOffset` units above its top edge.
class Stretch : public Component {
 public:
  int topOffset() const { return top_offset_; }
  void SetTopOffset(int offset);

 private:
  int top_offset_ = 0;
};

}  // namespace quillory
