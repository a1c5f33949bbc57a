// One dot of Pipquest's grid, and one position that holds a dot.
#pragma once

#include "app/game_manager.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"

namespace quillory {

enum class DOT_DIRECTION { NONE, LEFT, RIGHT, TOP, BOTTOM };

// Its object has a TapArea.
class DotScript : public Component {
 public:
  Ref<Sprite> imgDot;
  Ref<Sprite> imgGlow;
  Color color;
  DOT_TYPE dotType = DOT_TYPE::NONE;
  Ref<Sprite> Line;  // The bar to the next dot of a chain.
  Ref<Anchor> rectTransform;

  bool isPopping = false;

  // The seat on turn may link this dot.
  bool IsLinkable() const;
  void ShowLine(DOT_DIRECTION direction);
  void HideLine() { Line->Hide(); }
  void OnHoverEnter();
  void OnHoverExit();
  void OnPointerUp();

 private:
  void OnStart() override;
};

class NodeScript : public Component {
 public:
  Ref<NodeScript> nodeLeft, nodeRight, nodeTop, nodeBottom;

  // Empty from the end of a pop until the refill.
  Ref<DotScript> Dot() const { return object().GetInChildren<DotScript>(); }
  DOT_DIRECTION DirectionOf(const Ref<NodeScript>& other) const;
};

}  // namespace quillory
