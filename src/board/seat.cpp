/*
 * Runs one seat's turn as a chain of phases. PlayArrowAnim opens it and keeps the game's callback;
 * a tap, the space key or the computer's delay leads to RollDaiOnTap, whose routine draws a number
 * and passes it to OfferMoves. The token that takes the offer calls BeginMove, walks, and reports
 * to GotuCallBack, which grants another throw or hands over. The phase keeps one offer from being
 * thrown twice, and is_retired_ stops routines that are still waiting when the seat leaves the
 * game.
 */
#include "board/seat.h"

#include "base/settings.h"
#include "base/util.h"
#include "board/computer_choice.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr Vec2 kComputerSide{138, 7};
constexpr Vec2 kHumanSide{-138, 7};
constexpr float kMarkerSlideSeconds = 0.3f;
constexpr float kComputerPassDelay = 0.3f;
constexpr float kHumanPassDelay = 0.5f;
constexpr float kEffectScale = 70;
constexpr float kEffectSeconds = 3.1f;

// The first match wins, so a capture outranks leaving the yard, a safe cell and the end of the
// route. Endangered describes the cell the token stands on now, not the one it would reach.
MoveClass Classify(const Token& token, int number) {
  if (token.IsKillToOther(number)) return MoveClass::Capture;
  if (token.isReadyToStart) return MoveClass::Open;
  if (token.IsCanBeSafe(number)) return MoveClass::SafeLanding;
  if (token.IsCanBeLal(number)) return MoveClass::ReachEnd;
  return token.IsNotSafe() ? MoveClass::Endangered : MoveClass::None;
}

}  // namespace

void Seat::OnWake() {
  // Must be read before the arrow first swings, because StopArrowAnim brings it back to this spot.
  pos = m_Arrow->position();
  m_Dice->Hide();
}

void Seat::OnEnable() { StopArrowAnim(); }

void Seat::OnStart() { OnTap(m_Button, &Seat::RollDaiOnTap); }

void Seat::OnFrame() {
  // The arrow is shown only for a seat played at this device, so the key cannot throw for the
  // computer.
  if (KeyPressed(Key::Space) && m_Arrow->IsShown()) RollDaiOnTap();
}

std::string Seat::DisplayName() const {
  if (Settings::get().IsAiMode) return isAI ? "Computer" : "You";
  return Settings::get().PlayerNameOf(color);
}

void Seat::Init(const Route& pathTiles) {
  const SeatColorInfo& shown = InfoOf(ShownColor());
  PlayerName = DisplayName();
  place().lbl_PlayerName->SetText(PlayerName);
  place().lbl_PlayerName->Show();
  m_Gotu->SetSprite(shown.BadgeSprite());
  if (turnOutline) turnOutline->SetColor(shown.lightPaint);
  for (const Node& slot : place().arrGotuPos) {
    const Ref<Token> token = slot->Instantiate(prfb_LudoGotu)->Get<Token>();
    // Token::RivalsOn tells friend from rival by this name, so all tokens of a seat must share it.
    // It comes from the seat's own colour even when ShownColor gives the sprites another one.
    token->node()->SetName(InfoOf(color).word);
    token->InitGotu(this, shown.TokenSprite(), pathTiles, Bind(&Seat::GotuCallBack));
    arrGotu.push_back(token);
  }
}

void Seat::PlayArrowAnim(int lastChaalNumber, Action<int> callBack, bool /*isSet*/) {
  phase_ = Phase::AwaitingThrow;
  _CallBack = std::move(callBack);
  if (ActiveUser) TweenPosition(ActiveUser, isAI ? kComputerSide : kHumanSide, kMarkerSlideSeconds, Ease::InOut);
  if (turnOutline) turnOutline->Show();
  // With 0 there is no earlier throw to show, and the dice keeps its present face.
  if (lastChaalNumber != 0) ShowDiceFace(lastChaalNumber);
  m_Dice->Show();
  m_HighLighter->Show();
  m_Arrow->SetActive(IsPlayedHere());
  m_Button->Get<TapArea>()->enabled = IsPlayedHere();
  StartTurnAnimations();
  if (isAI) StartRoutine(CallRollDaiOnTap());
}

void Seat::StartTurnAnimations() {
  TweenScale(m_HighLighter, 1.1f, 0.5f, Ease::In, Repeat::PingPong);
  const Vec2 toPos = pos - (IsOnComputerBoard() ? Vec2{0, kArrowSwing} : Vec2{kArrowSwing, 0});
  TweenPosition(m_Arrow, toPos, 0.3f, Ease::InOut, Repeat::PingPong);
}

void Seat::StopArrowAnim() {
  TweenScale(m_HighLighter, 1, 0);
  TweenPosition(m_Arrow, pos, 0);
  m_Arrow->Hide();
  m_Button->Get<TapArea>()->enabled = false;
  if (IsOnComputerBoard()) m_HighLighter->Hide();
}

void Seat::DisablePlayer() {
  StopArrowAnim();
  if (turnOutline) turnOutline->Hide();
}

void Seat::Retire() {
  is_retired_ = true;
  phase_ = Phase::Idle;
  // Dropping the callback means that a turn cut short here is never reported to the game.
  _CallBack = nullptr;
  StopRings();
  DisablePlayer();
  m_Dice->Get<SpriteAnimation>()->Stop();
  m_Dice->Hide();
}

void Seat::RemovePlayer() {
  Retire();
  // The list is emptied first, because Remove can call a captor back and so run another seat's
  // turn code while this loop is still going.
  for (const Ref<Token>& token : std::exchange(arrGotu, {})) token->Remove();
  place().lbl_PlayerName->Hide();
  if (place().m_Crown) place().m_Crown->Hide();
  Hide();
}

Routine Seat::CallRollDaiOnTap() {
  co_await Seconds(ComputerThrowDelay());
  RollDaiOnTap();
}

void Seat::RollDaiOnTap() {
  // A second tap, or a computer throw that comes due late, finds another phase and does nothing.
  if (phase_ != Phase::AwaitingThrow) return;
  PlayDiceAnimation();
  StartRoutine(GeneratingNumber());
}

void Seat::PlayDiceAnimation() {
  phase_ = Phase::Throwing;
  Util::PlaySoundClipFromResource("Sounds/Audio/Roll_Dice");
  m_Dice->Get<SpriteAnimation>()->Play();
  StopArrowAnim();
}

void Seat::ShowDiceFace(int number) {
  m_Dice->Get<SpriteAnimation>()->Stop();
  // A throw of 0, which Pipquest has, shows the face of 1.
  m_Dice->Get<Sprite>()->SetSprite("Dice_" + std::to_string(std::max(number, 1)));
}

Routine Seat::GeneratingNumber() {
  co_await Seconds(kDiceSeconds);
  // The turn of a removed captor passes on before its victim is home.
  while (HasTokenWalkingHome()) co_await NextFrame();
  // Retire may have come during either wait; then no number is drawn and no token is offered a
  // move.
  if (!is_retired_) OfferMoves(BuildUpChaalNumber());
}

void Seat::OfferMoves(int number) {
  iChaalNumber = number;
  ShowDiceFace(number);
  std::vector<Ref<Token>> movable;
  for (const Ref<Token>& token : arrGotu) {
    if (!token->IsCanBeMove(number)) continue;
    token->PlayRingAnim(number);
    movable.push_back(token);
  }
  // Two movable tokens give Choosing; one or none gives Moving, since nothing is left to choose.
  phase_ = movable.size() > 1 ? Phase::Choosing : Phase::Moving;
  if (movable.empty()) return StartRoutine(PassAfterNoMove());
  // A lone movable token goes by itself after kAutomaticTapDelay, for a person too.
  if (movable.size() == 1) return MoveOnlyToken(*movable.front());
  OfferChoice(movable);
}

Routine Seat::PassAfterNoMove() {
  co_await Seconds(isAI ? kComputerPassDelay : kHumanPassDelay);
  if (!is_retired_) HandOver();
}

void Seat::MoveOnlyToken(Token& token) { token.StartRoutine(token.CallGotuOnTap(kAutomaticTapDelay)); }

void Seat::OfferChoice(const std::vector<Ref<Token>>& listActiveGotu) {
  // For a person nothing more happens here: the ringed tokens wait for a tap.
  if (isAI) AICode(listActiveGotu);
}

void Seat::AICode(const std::vector<Ref<Token>>& listActiveGotu) {
  std::vector<MoveClass> moves;
  // One entry for each token in the same order, so the index from ChooseMove also picks the token.
  for (const Ref<Token>& token : listActiveGotu) moves.push_back(Classify(*token, iChaalNumber));
  Token& chosen = *listActiveGotu[ChooseMove(moves, Rng())];
  chosen.StartRoutine(chosen.CallGotuOnTap(kAutomaticTapDelay));
}

void Seat::BeginMove() {
  phase_ = Phase::Moving;
  StopRings();
}

void Seat::GotuCallBack(bool isTapAgin, bool isReachEnd) {
  if (is_retired_) return;
  StopRings();
  for (const Ref<Token>& token : arrGotu) token->UpdatePerentTileOfGotu();
  if (isReachEnd) ++iFinishGotuCount;

  // Finishing is tested before the extra throw. Token::Finish reports true for both flags, so the
  // last token needed still ends the turn, while an earlier one leaves the choice to
  // GrantsExtraThrow.
  if (iFinishGotuCount >= TokensToFinish()) {
    EnterWinnerList();
    // Raised before ShowCrown, which takes the picture at iWinnerPos - 1: the first winner moves
    // it from 0 to 1 and gets arrCrown[0].
    ++Settings::get().iWinnerPos;
    bIsFullFinish = true;
    ShowCrown();
    HandOver();
  } else if (GrantsExtraThrow(isTapAgin)) {
    // Passes the same callback on, so the game hears of the turn once, after the last extra throw.
    PlayArrowAnim(iChaalNumber, _CallBack, false);
  } else {
    HandOver();
  }
}

void Seat::EnterWinnerList() {
  Settings::get().arrWinnerList.push_back(PlayerName);
  winnerPlace = static_cast<int>(Settings::get().arrWinnerList.size());
}

void Seat::HandOver() {
  phase_ = Phase::Idle;
  m_Dice->Hide();
  ReportTurnOver(iChaalNumber);
}

void Seat::ReportTurnOver(int number) {
  // Cleared before the call, since the game may start this seat's next turn from within it and
  // store a new callback, which clearing afterwards would wipe out.
  if (const Action<int> callBack = std::exchange(_CallBack, nullptr)) callBack(number);
}

void Seat::ShowCrown() {
  if (const Node& crown = place().m_Crown) {
    crown->Show();
    const Ref<Sprite> picture = crown->Find("lbl_WinnerPos")->Get<Sprite>();
    picture->SetSprite(arrCrown.at(Settings::get().iWinnerPos - 1));
    picture->UseNativeSize();
  }
  ParticalEffect(soundManager->node());
  Util::PlaySoundClipFromResource("Sounds/Audio/Full_Finished");
}

void Seat::ParticalEffect(const Node& go) {
  const Node effect = go->Instantiate(App::Current().FindTemplate("FX/FX_Prefabs/fx_ludo_stars"));
  effect->SetName("fx_ludo_stars");
  effect->SetScale(kEffectScale);
  effect->Destroy(kEffectSeconds);
}

bool Seat::HasTokenWalkingHome() const {
  return std::any_of(arrGotu.begin(), arrGotu.end(), [](const Ref<Token>& token) { return token->IsCaptured(); });
}

int Seat::TokensInYard() const {
  // A captured token counts only once it is home, when Token::Reset sets the flag again.
  return static_cast<int>(
      std::count_if(arrGotu.begin(), arrGotu.end(), [](const Ref<Token>& token) { return token->isReadyToStart; }));
}

std::vector<int> Seat::CaptureDistances(int farthest) const {
  std::vector<int> distances;
  for (int distance = 1; distance <= farthest; ++distance) {
    // IsKillToOther would also count a token in the yard, hence the test of isOnWay. If tokens
    // capture with 3 and with 5, a `farthest` of 6 gives {3, 5}.
    const auto captures = [&](const Ref<Token>& token) { return token->isOnWay && token->IsKillToOther(distance); };
    if (std::any_of(arrGotu.begin(), arrGotu.end(), captures)) distances.push_back(distance);
  }
  return distances;
}

void Seat::StopRings() {
  for (const Ref<Token>& token : arrGotu) token->StopRingAnim();
}

}  // namespace quillory
