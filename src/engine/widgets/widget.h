// The base of the components that draw something in their object's box. An object has at most one.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class Widget : public Component {
 public:
  enum class Kind { Sprite, Label };
  Kind kind() const { return kind_; }

  Color color() const { return object().color(); }
  void SetColor(Color color) { object().SetColor(color); }

 protected:
  explicit Widget(Kind kind) : kind_(kind) {}

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    object().Repaint();
  }

 private:
  Kind kind_;
};

}  // namespace quillory
