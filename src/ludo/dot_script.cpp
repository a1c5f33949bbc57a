/*
 * Turns touches on one dot into events for the chain, and draws the bar that joins the dot to its
 * successor. Entering the dot announces its node to the chain's listeners, leaving it hides its
 * glow and bar, and lifting on a linkable dot asks for the throw. NodeScript tells which side a
 * neighbouring position lies on, which gives ShowLine its direction.
 */
#include "ludo/dot_script.h"

#include "base/event_manager.h"
#include "engine/widgets/tap_area.h"

namespace quillory {

void DotScript::OnStart() {
  imgGlow->SetColor(color);
  Line->SetColor(color);
  OnHoverExit();
  TapArea& area = *object().Get<TapArea>();
  area.onEnter = Bind(&DotScript::OnHoverEnter);
  area.onExit = Bind(&DotScript::OnHoverExit);
  area.onLift = Bind(&DotScript::OnPointerUp);
}

bool DotScript::IsLinkable() const {
  const DOT_TYPE turn = GameManager::Instance()->turnPlayerDotType;
  return turn == DOT_TYPE::NONE || turn == dotType;
}

void DotScript::ShowLine(DOT_DIRECTION direction) {
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  constexpr Vec2 kEdges[] = {kMiddle, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};
  // The enum value is the index into kEdges, so both must keep the order NONE, LEFT, RIGHT, TOP,
  // BOTTOM: RIGHT is 2 and gives {1, 0.5}.
  rectTransform->Pin(kEdges[static_cast<int>(direction)], kMiddle, {});
  Line->node()->SetRotation(direction == DOT_DIRECTION::TOP || direction == DOT_DIRECTION::BOTTOM ? 90 : 0);
  Line->Show();
}

void DotScript::OnHoverEnter() { EventManager::RaiseOnAddDotInList(node()); }

void DotScript::OnHoverExit() {
  imgGlow->Hide();
  HideLine();
}

void DotScript::OnPointerUp() {
  if (IsLinkable()) EventManager::RaiseOnRollTheDice();
}

// A position that is not a direct neighbour, such as a diagonal one, gives NONE.
DOT_DIRECTION NodeScript::DirectionOf(const Ref<NodeScript>& other) const {
  if (other == nodeLeft) return DOT_DIRECTION::LEFT;
  if (other == nodeRight) return DOT_DIRECTION::RIGHT;
  if (other == nodeTop) return DOT_DIRECTION::TOP;
  return other == nodeBottom ? DOT_DIRECTION::BOTTOM : DOT_DIRECTION::NONE;
}

}  // namespace quillory
