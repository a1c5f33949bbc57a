// A seat in Pipquest: the fast-forward start, and throws that come from the grid of dots.
#include "base/event_manager.h"
#include "base/settings.h"
#include "ludo/gotu_script.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/node_controller.h"
#include "ludo/player_script.h"

namespace quillory {
namespace {

// Read by token index, so a seat may have at most four tokens here.
constexpr int kFastForwardSteps[] = {1, 13, 48, 56};
constexpr float kShowDotsDelay = 2.5f;
constexpr PerColor<DOT_TYPE> kDotTypes{{DOT_TYPE::PURPLE, DOT_TYPE::ORANGE, DOT_TYPE::GREEN, DOT_TYPE::YELLOW}};

}  // namespace

void PlayerScript::InitPipquest() {
  // Every person's seat hears every chain; RaiseOnDiceNumber then drops the number unless the
  // seat's arrow is shown. A computer gets its number from BuildUpChaalNumber instead.
  if (!isAI) EventManager::OnDiceNumber().Add(this, &PlayerScript::RaiseOnDiceNumber);
  if (plate.name) plate.name->SetText(PlayerName);
  if (Settings::get().Is_FastForwardMode) SetGotuPosFastForwardMode();
}

void PlayerScript::SetGotuPosFastForwardMode() {
  for (size_t index = 0; index < arrGotu.size(); ++index)
    arrGotu[index].As<GotuScript>()->PlaceAhead(kFastForwardSteps[index]);
  const Ref<LudoInGameScript> game = LudoInGameScript::Instance();
  // Against the computer the start counts as done at once. Otherwise the dots are shrunk to
  // nothing and the flag follows after 2.5 seconds.
  game->IsDrawFastForwardModeDone = Settings::get().IsAiMode;
  if (game->IsDrawFastForwardModeDone) return;
  game->m_Dots_Board->SetScale(0);
  Invoke("ShowDots", kShowDotsDelay, [game] { game->IsDrawFastForwardModeDone = true; });
}

bool PlayerScript::IsPlacingTokens() const {
  return std::any_of(arrGotu.begin(), arrGotu.end(),
                     [](const Ref<Token>& token) { return token.As<GotuScript>()->IsBeingPlaced(); });
}

void PlayerScript::StartDotsTurn() {
  LudoInGameScript& game = *LudoInGameScript::Instance();
  if (plate.outline) plate.outline->Show();
  if (Settings::get().IsAiMode) {
    if (!isAI) game.OpenDots();
  } else {
    // An unchanged state means that no panel move has begun, so the dots are opened here. This
    // relies on a move changing panelPosState before StartRoutine returns.
    const LudoInGameScript::PanelPosState before = game.panelPosState;
    if (color == SeatColor::Green) StartRoutine(game.DotsContainerMoveUp());
    if (color == SeatColor::Blue) StartRoutine(game.DotsContainerMoveDown());
    if (game.panelPosState == before && !game.WaitsForFastForward()) game.OpenDots();
  }

  const bool by_color = Settings::get().IsColorBaseMode;
  // Set before the event below, so that the chains are read with this turn's colour in place.
  GameManager::Instance()->turnPlayerDotType = by_color ? kDotTypes[color] : DOT_TYPE::NONE;
  if (by_color && isAI) EventManager::OnRaiseReadNodesForAI();
}

void PlayerScript::RaiseOnDiceNumber(int number) {
  if (!m_Arrow->IsShown()) return;
  LogInfo("RaiseOnDiceNumber : " + std::to_string(number));
  if (lbl_diceNumber) lbl_diceNumber->SetText(std::to_string(number));
  LudoInGameScript::Instance()->CloseDots(0.5f, 0.5f);
  RollDaiOnTapRPC_Action(number);
}

// The computer throws the drawn number if the grid has a chain of that length, and else any length that it has.
int PlayerScript::TakeChainForComputer(int number) {
  // The number must be 1 to 6, as GetList gives null for others. If a 5 is drawn and the grid has
  // only chains of 1, 2 and 3, one of those three lengths is thrown instead.
  if (NodeController::GetList(number)->empty()) {
    std::vector<int> lengths;
    for (int length = 1; length <= kLongestChain; ++length) {
      if (!NodeController::GetList(length)->empty()) lengths.push_back(length);
    }
    if (lengths.empty()) return number;  // A colour that the grid never draws.
    number = Rng().Pick(lengths);
  }
  EventManager::OnRaiseOnDeleteDots(Rng().Pick(*NodeController::GetList(number)));
  if (lbl_diceNumber) {
    // The newest number goes in front: a 6 after "4" reads "6-4". The new text is complete before
    // SetText replaces the one that this reference points to.
    const std::string& earlier = lbl_diceNumber->text();
    lbl_diceNumber->SetText(std::to_string(number) + (earlier.empty() ? "" : "-" + earlier));
  }
  return number;
}

}  // namespace quillory
