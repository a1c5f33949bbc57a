/*
 * Fits the turn of a seat to this game: throws come from the seat's own entry dice, and the tile
 * number is written again whenever a token reports its move. The general course of a turn stays in
 * Seat, to which several of these overrides hand on.
 */
#include "snakes/sl_player_script.h"

#include "base/settings.h"
#include "engine/app.h"

namespace quillory {
namespace {

constexpr float kEntryThrowShownSeconds = 0.45f;
constexpr std::array kPlaceEndings{"st", "nd", "th"};

}  // namespace

void SL_PlayerScript::Init(const Route& pathTiles) {
  Seat::Init(pathTiles);
  // Reads the last token, so the seat must have one by now.
  ShowTileNumber();
}

int SL_PlayerScript::BuildUpChaalNumber() { return dice_.Throw(TokensInYard(), Rng()); }

void SL_PlayerScript::MoveOnlyToken(Token& token) {
  // Asked before the move is handed on, while the token still counts as waiting.
  if (token.isReadyToStart) StartRoutine(FirstTimeOnOff(kEntryThrowShownSeconds));
  Seat::MoveOnlyToken(token);
}

Routine SL_PlayerScript::FirstTimeOnOff(float delay) {
  co_await Seconds(delay);
  m_Dice->Hide();
}

// Only a scene that gives a seat several start slots, and so several tokens, comes to this.
void SL_PlayerScript::AICode(const std::vector<Ref<Token>>& listActiveGotu) {
  const auto waiting = std::ranges::find_if(listActiveGotu, [](const auto& token) { return token->isReadyToStart; });
  // A token that waits to enter goes first; otherwise chance picks one.
  Seat::MoveOnlyToken(waiting != listActiveGotu.end() ? **waiting : *Rng().Pick(listActiveGotu));
}

void SL_PlayerScript::GotuCallBack(bool isTapAgin, bool isReachEnd) {
  ShowTileNumber();
  Seat::GotuCallBack(isTapAgin, isReachEnd);
}

void SL_PlayerScript::ShowTileNumber() { lbl_Pos->SetText(std::to_string(arrGotu.back()->iPos - 1)); }

void SL_PlayerScript::ShowCrown() {
  Seat::ShowCrown();
  if (lbl_Rank) lbl_Rank->SetText(kPlaceEndings.at(Settings::get().iWinnerPos - 1));
}

}  // namespace quillory
