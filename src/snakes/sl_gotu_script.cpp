#include "snakes/sl_gotu_script.h"

#include "base/settings.h"
#include "base/util.h"
#include "engine/tween.h"
#include "snakes/sl_tile_script.h"

namespace quillory {
namespace {

// For each step of a walk of 1 to 6 steps.
constexpr std::array kStepSeconds{0.22f, 0.28f, 0.26f, 0.24f, 0.22f, 0.20f};
constexpr float kPauseBeforeBite = 0.1f;
constexpr float kSwallowSeconds = 0.5f;
constexpr float kSecondsInsideSnake = 0.2f;
constexpr float kClimbSeconds = 1;

int FarEnd(const std::vector<std::map<int, int>>& boards, int number) {
  return boards.at(Settings::get().iTypeOFSLIndex).at(number);
}

}  // namespace

const SL_TileScript& SL_GotuScript::tile() const { return *CurrentTile().As<SL_TileScript>(); }

bool SL_GotuScript::IsCanBeMove(int moveBy) const {
  return isReadyToStart ? moveBy == kOpeningNumber : isOnWay && !IsCanBeLal(moveBy);
}

float SL_GotuScript::StepSeconds(int iMaxMove) const { return kStepSeconds.at(iMaxMove - 1); }

void SL_GotuScript::ResolveLanding() {
  if (iPos >= PathLength()) {
    Finish();
  } else if (tile().isSnakeHead) {
    StartRoutine(SlideDownSnake());
  } else {
    EndMove();
  }
}

// It shrinks into the mouth; at the tail, the layout that follows the report brings it back to size.
Routine SL_GotuScript::SlideDownSnake() {
  co_await Seconds(kPauseBeforeBite);
  Util::PlaySoundClipFromResource("Sounds/Audio/Snake_Kill_You_Head");
  TweenScale(node(), 0, kSwallowSeconds, Ease::InOut);
  co_await Seconds(kSwallowSeconds);
  JumpTo(FarEnd(Constants::listDicSnakeHeadToTailIndex(), iPos - 1), 0);
  TweenScale(node(), 0, 0);
  co_await Seconds(kSecondsInsideSnake);
  Util::PlaySoundClipFromResource("Sounds/Audio/Snake_Kill_You_Tell");
  TweenScale(node(), 1, kSwallowSeconds, Ease::InOut);
  EndMove();
}

// The next turn does not wait for the climb.
void SL_GotuScript::EndMove() {
  if (tile().isLadderHead) {
    Util::PlaySoundClipFromResource("Sounds/Audio/Ladders-Up");
    JumpTo(FarEnd(Constants::listDicLadderHeadToTailIndex(), iPos - 1), kClimbSeconds);
  }
  _CallBack(false, false);
}

void SL_GotuScript::JumpTo(int number, float glide_seconds) {
  PlaceOn(number, glide_seconds);
  iPos = number + 1;
}

}  // namespace quillory
