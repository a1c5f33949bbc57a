/*
 * Adds to Token the opening, walking and landing rules of classic Ludo and Pipquest. Offline and
 * automatic taps go straight on to Token, while a player's online tap is only sent, and the walk
 * follows when CallbackGotuOnTap is called. ResolveLanding then finishes, captures or reports a
 * plain landing.
 */
#include "ludo/gotu_script.h"

#include "base/settings.h"
#include "ludo/player_script.h"

namespace quillory {
namespace {

constexpr float kStepSeconds = 0.17f;
constexpr float kOnlineCapturePause = 0.5f;

int OpeningNumber() { return Settings::get().IsPipquestMode && Settings::get().IsOneToOpen ? 1 : 6; }

}  // namespace

PlayerScript& GotuScript::seat() const { return *m_MyParent.As<PlayerScript>(); }

std::string GotuScript::GlowWord() const { return InfoOf(m_MyParent->ShownColor()).word; }

// The end must be reached by an exact number: with a path length of 57, a token at 54 may move 3
// but not 4.
bool GotuScript::IsCanBeMove(int moveBy) const {
  if (isReadyToStart) return moveBy == OpeningNumber();
  return isOnWay && moveBy > 0 && iPos + moveBy <= PathLength();
}

void GotuScript::PlayRingAnim(int moveBy) {
  Token::PlayRingAnim(moveBy);
  if (!seat().isTimeOutAutoPlay) return;
  ringSprite->Hide();
  boxCollider->enabled = false;
}

Routine GotuScript::CallGotuOnTap(float delay, bool autoPlay) {
  isAutoPlay = autoPlay;
  return Token::CallGotuOnTap(delay);
}

void GotuScript::GotuOnTap() {
  // Reading the mark also clears it, so one automatic move does not keep the next online tap from
  // being sent.
  const bool is_sent = Settings::isOnLineMode() && !std::exchange(isAutoPlay, false);
  if (!is_sent) return Token::GotuOnTap();
  if (!isTouchEnable) return;
  AcceptOffer();
  seat().SendTokenTap(gotuName);  // The token walks once the room has the call.
}

void GotuScript::CallbackGotuOn(const std::string& gName) {
  if (gName == gotuName) seat().Report(MatchEvent::Kind::TokenTap, std::stoi(gotuName));
}

void GotuScript::CallbackGotuOnTap() {
  AcceptOffer();
  MakeOfferedMove();
}

// Leaving the yard takes one step, whatever number opened it: a 6 moves the token 1, not 6.
void GotuScript::MakeOfferedMove() { StartRoutine(GotuMoveBy(isReadyToStart ? 1 : iMoveBy)); }

void GotuScript::PlaceAhead(int steps) {
  is_being_placed_ = true;
  StartRoutine(GotuMoveBy(steps));
}

float GotuScript::StepSeconds(int iMaxMove) const { return iMaxMove <= 6 ? kStepSeconds : 0; }

// A safe cell shelters everyone; anywhere else, every rival on the cell goes home.
void GotuScript::ResolveLanding() {
  // A placed token neither captures nor calls back, and the flag is spent here so that its next
  // landing counts as a move.
  if (std::exchange(is_being_placed_, false)) return;
  if (iPos >= PathLength()) return Finish();
  const std::vector<Ref<Token>> rivals = IsNotSafe() ? RivalsOn(*CurrentTile()) : std::vector<Ref<Token>>();
  float delay = 0;
  // The delay grows before each capture: online, two rivals go home after 0.5 and 1 second,
  // offline both after 0.
  for (const Ref<Token>& rival : rivals) Capture(*rival, delay += Settings::isOnLineMode() ? kOnlineCapturePause : 0);
  if (rivals.empty()) _CallBack(false, false);
}

}  // namespace quillory
