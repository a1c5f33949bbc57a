/*
 * Carries a seat through its turn, choosing at each step between local play, online play and
 * Pipquest. PlayArrowAnim opens the turn, and GeneratingNumber lets the number take effect once
 * the dice animation is over and no receipt is due. HandOver closes the turn: the own online seat
 * sends a call for it, while the copies of other players' seats go on at once and note that the
 * call is still to come. Init has to run first, as it binds the avatar and the tokens.
 */
#include "ludo/player_script.h"

#include "base/event_manager.h"
#include "base/settings.h"
#include "ludo/gotu_script.h"
#include "ludo/ludo_in_game_script.h"

namespace quillory {
namespace {

constexpr float kComputerLinkingDelay = 2.8f;
constexpr int kFarthestHelpedCapture = 5;

}  // namespace

void PlayerScript::OnFrame() {
  Seat::OnFrame();
  if (isMine) CheckPlayerIdleTime();
}

void PlayerScript::OnDisable() { EventManager::OnDiceNumber().Remove(this); }

std::string PlayerScript::DisplayName() const {
  return Settings::isOnLineMode() ? OnLinePlayerName : Seat::DisplayName();
}

bool PlayerScript::IsPlayedHere() const { return Settings::isOnLineMode() ? isMine : !isAI; }

void PlayerScript::Init(const Route& pathTiles) {
  // Goes before the loop below, which can bind the tokens' callbacks only once _HeroScript is set.
  if (Settings::isOnLineMode()) BindAvatar();
  Seat::Init(pathTiles);
  for (int index = 0; index < std::ssize(arrGotu); ++index) {
    GotuScript& token = *arrGotu[index].As<GotuScript>();
    // The name is the token's index as text; SendTokenTap turns it back into a number with stoi.
    token.gotuName = std::to_string(index);
    if (_HeroScript) _HeroScript->CallbackGotuOn(index) = token.Bind(&GotuScript::CallbackGotuOn);
  }
  if (Settings::get().IsPipquestMode) InitPipquest();
}

void PlayerScript::PlayArrowAnim(int lastChaalNumber, Action<int> callBack, bool isSet) {
  if (Settings::get().IsPipquestMode) StartDotsTurn();
  // Without isSet the dice, the idle time and the background mark carry over from before.
  if (isSet) {
    dice.StartTurn();
    fPlayerIdleTime = kIdleSeconds;
    lBackgroundTime.reset();
  }
  // A flag left from a timed-out turn would make this one draw and choose by itself.
  isTabOnButton = isTimeOutAutoPlay = false;
  isMyChaatActive = isSet;
  m_Color_BG[ShownColor()]->Show();
  if (Settings::isOnLineMode()) StartTimer();
  Seat::PlayArrowAnim(lastChaalNumber, std::move(callBack), isSet);
  if (Settings::get().IsPipquestMode) EventManager::OnRaiseOnHighlightDots();
}

void PlayerScript::StopArrowAnim() {
  isMyChaatActive = false;
  Seat::StopArrowAnim();
}

void PlayerScript::DisablePlayer() {
  StopTimer();
  Seat::DisablePlayer();
  m_Color_BG[ShownColor()]->Hide();
  if (plate.outline) plate.outline->Hide();
}

float PlayerScript::ComputerThrowDelay() const {
  return Settings::get().IsPipquestMode ? kComputerLinkingDelay : Seat::ComputerThrowDelay();
}

void PlayerScript::RollDaiOnTap() {
  // In Pipquest a person's number is the length of a linked chain. A throw without one, by the space key or a tap on
  // the die, is a throw of 0: it moves nothing, and the turn passes.
  if (Settings::get().IsPipquestMode && !isAI) {
    if (phase() == Phase::AwaitingThrow) RollDaiOnTapRPC_Action(0);
    return;
  }
  LudoInGameScript::Instance()->fLoadingTime = 0;
  if (!Settings::isOnLineMode()) return Seat::RollDaiOnTap();
  // Once the time is up, taps are ignored, because TimeAoutAutoChaal is about to play for the
  // seat.
  if (isMine && !isTimeOut) RollOnline();
}

int PlayerScript::BuildUpChaalNumber() {
  // A throw made by the timer cannot be a 6, so it does not earn the extra throw that
  // GrantsExtraThrow gives for one.
  if (isTimeOutAutoPlay) return Rng().Between(1, 5);
  const Settings& settings = Settings::get();
  const int number =
      dice.Throw({TokensInYard(), CaptureDistances(kFarthestHelpedCapture), settings.IsPipquestMode}, Rng());
  return settings.IsPipquestMode && settings.IsColorBaseMode && isAI ? TakeChainForComputer(number) : number;
}

void PlayerScript::RollDaiOnTapRPC_Action(int number) {
  LudoInGameScript::Instance()->fLoadingTime = 0;
  PlayDiceAnimation();
  StartRoutine(GeneratingNumber(number));
}

Routine PlayerScript::GeneratingNumber(int number) {
  // The seat may retire during either wait, so that is checked again before the moves are offered.
  co_await Seconds(kDiceSeconds);
  while (!IsRetired() && (awaits_receipt_ || HasTokenWalkingHome())) co_await NextFrame();
  if (!IsRetired()) OfferMoves(number);
}

void PlayerScript::MoveOnlyToken(Token& token) {
  token.StartRoutine(static_cast<GotuScript&>(token).CallGotuOnTap(kAutomaticTapDelay, Settings::isOnLineMode()));
}

void PlayerScript::OfferChoice(const std::vector<Ref<Token>>& listActiveGotu) {
  if (!Settings::isOnLineMode()) return Seat::OfferChoice(listActiveGotu);
  if (isTimeOutAutoPlay) return StartRoutine(ChooseAutomatically(listActiveGotu));
  StartTimer();
}

void PlayerScript::BeginMove() {
  StopTimer();
  Seat::BeginMove();
}

int PlayerScript::TokensToFinish() const { return Settings::get().IS_SuperFastMode ? 1 : Seat::TokensToFinish(); }

void PlayerScript::HandOver() {
  StopTimer();
  if (isMine) {
    SetPhase(Phase::Idle);
    m_Dice->Hide();
    return StartRoutine(SendHandOverLater());
  }
  // TickOffHandOver takes this off when the owner's call arrives, so that the call does not end a
  // later turn.
  if (Settings::isOnLineMode()) ++hand_overs_owed_;
  Seat::HandOver();
}

}  // namespace quillory
