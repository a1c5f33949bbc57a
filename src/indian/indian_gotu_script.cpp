#include "indian/indian_gotu_script.h"

#include "board/seat.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr float kVanishSeconds = 1;

}  // namespace

bool IndianGotuScript::IsLastOfSeat() const {
  return m_MyParent->iFinishGotuCount == std::ssize(m_MyParent->arrGotu) - 1;
}

bool IndianGotuScript::IsCanBeMove(int moveBy) const {
  if (isReadyToStart) return moveBy == 1 || moveBy == 4 || moveBy == 8;
  return isOnWay && (iPos + moveBy <= PathLength() || IsLastOfSeat());
}

float IndianGotuScript::StepSeconds(int iMaxMove) const {
  return iMaxMove == 8 ? 0.18f : iMaxMove == 4 ? 0.2f : iMaxMove == 2 ? 0.24f : 0.22f;
}

// Only the last step of a throw may go onto the centre; any other goes on round the inner ring.
int IndianGotuScript::NextEntry(int steps_left) const {
  return iPos == PathLength() - 1 && steps_left > 1 ? iLoopingIndex : iPos;
}

// A safe tile shelters everyone; anywhere else, the rival that has stood there longest goes home.
void IndianGotuScript::ResolveLanding() {
  if (iPos >= PathLength()) {
    Finish();
    return VanishIntoCentre();
  }
  const std::vector<Ref<Token>> rivals = RivalsOn(*CurrentTile());
  IsNotSafe() && !rivals.empty() ? Capture(*rivals.front(), 0) : _CallBack(false, false);
}

void IndianGotuScript::VanishIntoCentre() {
  // The tile and the seat differ in scale, and the token must not jump in size.
  const float seen_scale = object().WorldTransform().scale.x;
  object().SetParentInPlace(m_MyParent->node());
  object().SetScale(seen_scale / m_MyParent->node()->WorldTransform().scale.x);
  TweenScale(node(), 0, kVanishSeconds);
}

}  // namespace quillory
