// A seat's turn timer in an online match. Only the own seat counts: when its time runs out it plays by itself and
// loses a life, and without lives its player is sent out.
#include "base/etcetera.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "online/leaving.h"

namespace quillory {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kRoundingSlack = 0.001f;  // A hundred ticks make ten seconds.
constexpr float kAutomaticPlayDelay = 0.1f;
constexpr float kLifeLossDelay = 1;
constexpr float kBannerSeconds = 2.5f;
constexpr float kBannerRise = 40;
constexpr float kSendOutDelay = 3;

}  // namespace

void PlayerScript::StartTimer() {
  // Cancels ticks that are still running, so that a restart does not count twice as fast.
  StopTimer();
  if (!isMine) return m_WaitnigTimer->Show();
  isTimeOut = false;
  fTimerTime = 0;
  spr_TimerBg->SetFill(0);
  spr_TimerBg->Show();
  InvokeRepeating("UpdateTimer", kTickSeconds, kTickSeconds, &PlayerScript::UpdateTimer);
}

void PlayerScript::StopTimer() {
  // Seats without online parts also get here, through HandOver and DisablePlayer.
  if (!spr_TimerBg) return;
  CancelInvoke("UpdateTimer");
  spr_TimerBg->Hide();
  m_WaitnigTimer->Hide();
}

bool PlayerScript::IsTimerRunning() const { return IsInvoking("UpdateTimer"); }

void PlayerScript::UpdateTimer() {
  // The first turn begins behind the loading screen, where its player cannot use the time.
  if (LudoInGameScript::Instance()->m_LoadingScreen->IsShown()) return;
  fTimerTime = std::min(fTimerTime + kTickSeconds, fMaxTimeToChaal);
  spr_TimerBg->SetFill(fTimerTime / fMaxTimeToChaal);
  if (fTimerTime < fMaxTimeToChaal - kRoundingSlack) return;
  // From here a tap no longer throws, and the idle countdown stops as well. The automatic play
  // comes after 0.1 seconds and the loss of the life after 1, so TimeAoutAutoChaal still sees the
  // lives from before the loss.
  CancelInvoke("UpdateTimer");
  isTimeOut = true;
  isMyChaatActive = false;
  StopRings();
  Invoke("TimeAoutAutoChaal", kAutomaticPlayDelay, &PlayerScript::TimeAoutAutoChaal);
  Invoke("EndTimer", kLifeLossDelay, &PlayerScript::EndTimer);
}

void PlayerScript::OnFocus(bool focused) {
  const std::int64_t now = App::Current().clock().UtcMillis();
  // Taken out on every call, so that an old mark cannot be charged to a later timer.
  const std::optional<std::int64_t> left_at = std::exchange(lBackgroundTime, std::nullopt);
  if (!IsTimerRunning()) return;
  if (!focused) {
    lBackgroundTime = now;
  } else if (left_at) {
    // Time away counts as used: 3 seconds on the timer and 5 away make 8, and the tick below adds
    // 0.1. After 20 away the time is up at once. A wall clock that was set back adds nothing.
    fTimerTime += static_cast<float>(std::max<std::int64_t>(now - *left_at, 0)) / 1000;
    UpdateTimer();
  }
}

void PlayerScript::TimeAoutAutoChaal() {
  isTimeOutAutoPlay = true;
  // A number already thrown is kept and only its token stage is run again; OfferChoice then picks
  // a token by itself. Without a throw, the seat rolls only if it has a life left.
  isTabOnButton = phase() == Phase::Choosing;
  if (isTabOnButton) {
    StartRoutine(GeneratingNumber(iChaalNumber));
  } else if (iLife > 0) {
    RollOnline();
  }
}

Routine PlayerScript::ChooseAutomatically(std::vector<Ref<Token>> listActiveGotu) {
  co_await Seconds(isTabOnButton ? 0.3f : Rng().Uniform(0.9f, 1));
  if (!IsRetired()) AICode(listActiveGotu);
}

void PlayerScript::EndTimer() {
  if (_HeroScript) _HeroScript->SendTimerOver();
}

void PlayerScript::CallbackTimeOverRPC(int) {
  // A timer that has been started again by now keeps its sprite.
  if (!IsTimerRunning()) spr_TimerBg->Hide();
  m_TimeOutBg->Show();
  TweenPosition(m_TimeOutBg, {0, -kBannerRise}, 0);
  TweenPosition(m_TimeOutBg, {}, 0.3f, Ease::Out);
  TweenScale(m_TimeOutBg, 0.3f, 0);
  TweenScale(m_TimeOutBg, 1, 0.3f, Ease::Out);
  Invoke("HideTimeOutBg", kBannerSeconds, &PlayerScript::HideTimeOutBg);

  // Going from 3 lives to 2 darkens the icon at index 2 and fades the others to full. Below zero
  // there is no icon left to take.
  if (--iLife < 0) return;
  for (int index = 0; index < std::ssize(arrPlayerLife); ++index) {
    const Node icon = arrPlayerLife[index]->node();
    index == iLife ? StartRoutine(PlayLifeLost(icon)) : TweenAlpha(icon, 1, 0.5f);
  }
}

Routine PlayerScript::PlayLifeLost(Node icon) {
  TweenScale(icon, 2, 0.5f);
  co_await Seconds(0.5f);
  TweenColor(icon, kBlack, 0.2f);
  co_await Seconds(0.2f);
  TweenScale(icon, 1, 0.3f);
}

void PlayerScript::HideTimeOutBg() {
  m_TimeOutBg->Hide();
  // A player who has a place already has no more turns to miss.
  if (isMine && iLife <= 0 && winnerPlace == 0) SendOut(kOutOfLives);
}

void PlayerScript::CheckPlayerIdleTime() {
  // The 45 seconds run down only while the seat waits for its first throw. Clearing the flag keeps
  // SendOut from running again in the next frame.
  if (!isMyChaatActive || (fPlayerIdleTime -= FrameTime()) > 0 || LudoInGameScript::Instance()->isGameOver) return;
  isMyChaatActive = false;
  SendOut(kIdle);
}

void PlayerScript::SendOut(const SendOutText& text) {
  // The player goes after three seconds even if the alert stays unanswered. An earlier answer goes
  // at once, and GoToMainMenu cancels the pending call.
  Invoke("GoToMainMenu", kSendOutDelay, &PlayerScript::GoToMainMenu);
  Etcetera::ShowOkAlert(text.title, text.message, *this, [this] { GoToMainMenu(); });
}

void PlayerScript::GoToMainMenu() {
  CancelInvoke("GoToMainMenu");
  LeaveForMainMenu();
}

}  // namespace quillory
