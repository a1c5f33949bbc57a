/*
 * Opens a game in two stages, OnWake and then OnStart, both of which run the base class first.
 * InitApp builds the tiles before the routes, which are looked up among them by number, then seats
 * the players, picks who begins and starts the first turn. IsAiMode decides the layout, the
 * banners and how the seats are filled.
 */
#include "indian/indian_ludo_in_game_script.h"

#include <algorithm>

#include "app/google_ad_mob_controller.h"
#include "base/settings.h"
#include "engine/app.h"
#include "indian/indian_board.h"
#include "indian/indian_set_up.h"

namespace quillory {

void IndianLudoInGameScript::OnWake() {
  BoardGame::OnWake();
  Settings::get().IsSnakeAndLadderMode = false;
  FillEmptySeatList();
}

void IndianLudoInGameScript::OnStart() {
  BoardGame::OnStart();
  ShowLayout(Settings::get().IsAiMode);
  if (Settings::get().IsAiMode) {
    ShowTopBanner();
    m_MeddelContainer->SetTopOffset(kUsualTopOffset);
  } else {
    GoogleAdMobController::Instance()->HideBanners();
  }
  InitApp();
}

void IndianLudoInGameScript::InitApp() {
  InitLoduBoard();
  if (Settings::get().IsAiMode) {
    AddMissingColorKeys(static_cast<int>(arrAiPlayers.size()));
    AI_InitPlayers();
    SelectFirstSeat(0);
  } else {
    // The reversal comes before the draw, because the drawn index counts in the reversed order.
    InitPlayers();
    // The turn goes round anticlockwise, as the tokens do.
    std::reverse(Players.begin(), Players.end());
    SelectFirstSeat(Rng().Below(static_cast<int>(Players.size())));
  }
  StartTurn();
}

void IndianLudoInGameScript::InitLoduBoard() {
  BuildTiles(kIndianColumns * kIndianColumns);
  GetPath();
}

void IndianLudoInGameScript::GetPath() {
  for (SeatColor color : kSeatColors) dicPaths[color] = TilesNumbered(kIndianSides[color].path);
}

}  // namespace quillory
