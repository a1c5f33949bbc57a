/*
 * Sets up a game on the 100-tile board. OnWake stores the mode in the shared Settings; OnStart
 * arranges the screen and ends in InitApp, which builds the tiles, then the players, and then
 * picks the first seat before the turn starts. Against one computer seat 0 begins.
 */
#include "snakes/snakes_and_ladder_game_script.h"

#include <numeric>

#include "app/game_analytics_manager.h"
#include "base/settings.h"
#include "engine/app.h"
#include "snakes/snakes_board.h"

namespace quillory {
namespace {

constexpr float kTileTintSeconds = 0.01f;

}  // namespace

void SnakesAndLadderGameScript::OnWake() {
  BoardGame::OnWake();
  App::Current().SetTimeScale(Constants::OffLineGameSpeed);
  Settings::get().IsSnakeAndLadderMode = true;
  FillEmptySeatList();
}

void SnakesAndLadderGameScript::OnStart() {
  GameAnalyticsManager::Instance()->Event(Settings::get().IsAiMode ? AnalyticsEvent::kSandlAiIngame
                                                                   : AnalyticsEvent::kSandlPlayerIngame);
  BoardGame::OnStart();
  ShowLayout(Settings::get().IsAgainstOneComputer());
  m_MeddelContainer->SetTopOffset(kUsualTopOffset);
  InitApp();
}

void SnakesAndLadderGameScript::InitApp() {
  InitLoduBoard();
  if (Settings::get().IsAgainstOneComputer()) {
    AI_InitPlayers();
    SelectFirstSeat(0);
  } else {
    InitPlayers();
    // The draw is bounded by the size of Players, so InitPlayers has to come first.
    SelectFirstSeat(Rng().Below(static_cast<int>(Players.size())));
  }
  StartTurn();
  ShowBannerAds();
}

void SnakesAndLadderGameScript::InitLoduBoard() {
  BuildTiles(listSnakesAndLadderIndex);
  GetPath();
  Invoke("HideTilesBg", kTileTintSeconds, &SnakesAndLadderGameScript::HideTilesBg);
}

void SnakesAndLadderGameScript::GetPath() {
  std::array<int, kSnakesTiles> listPathTileIndex;
  // Numbers 1 to 100, so the route follows the tile numbers, while BuildTiles got them from the
  // top left, beginning with 100.
  std::iota(listPathTileIndex.begin(), listPathTileIndex.end(), 1);
  listPath = TilesNumbered(listPathTileIndex);
}

}  // namespace quillory
