#include "indian/indian_gotu_script.h"

#include "board/seat.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr float kVanishSeconds = 1;

float StepSeconds(int number) { return number == 8 ? 0.18f : number == 4 ? 0.2f : number == 2 ? 0.24f : 0.22f; }

}  // namespace

bool IndianGotuScript::IsLastOfSeat() const {
  return m_MyParent->iFinishGotuCount == std::ssize(m_MyParent->arrGotu) - 1;
}

bool IndianGotuScript::IsCanBeMove(int moveBy) const {
  if (isReadyToStart) return moveBy == 1 || moveBy == 4 || moveBy == 8;
  return isOnWay && (iPos + moveBy <= PathLength() || IsLastOfSeat());
}

void IndianGotuScript::MakeOfferedMove() {
  LeaveYard();
  StartRoutine(GotuMoveBy(iMoveBy));
}

Routine IndianGotuScript::GotuMoveBy(int iMaxMove) {
  const Ref<BoardTile> origin = CurrentTile();
  const bool overshoots = iPos + iMaxMove > PathLength();
  const float step_seconds = StepSeconds(iMaxMove);
  co_await NextFrame();
  for (int step = 0; step < iMaxMove; ++step) {
    if (overshoots && iPos == PathLength() - 1) iPos = iLoopingIndex;
    BeginStep(step_seconds);
    co_await Seconds(step_seconds);
    EndStep();
  }
  Land(origin);
  ResolveLanding();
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
