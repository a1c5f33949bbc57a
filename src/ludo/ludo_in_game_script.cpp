/*
 * Runs a match from the opening of the scene to its result. Offline, OnStart goes straight on to
 * InitApp; online it opens the lobby, whose ready callback seats the players and then calls
 * InitApp. InitApp builds the board and paths before it seats anyone and starts the first turn.
 * From then on OnFrame replays the room's events, while PlayerCallBack and PassTurn share a delay
 * that spaces the turns.
 */
#include "ludo/ludo_in_game_script.h"

#include "app/game_analytics_manager.h"
#include "app/google_ad_mob_controller.h"
#include "base/settings.h"
#include "ludo/ludo_board.h"
#include "ludo/player_script.h"
#include "online/network.h"

namespace quillory {
namespace {

constexpr float kOnlinePauseBetweenTurns = 1.1f;
constexpr float kTileTintSeconds = 0.01f;

void SendStartEvent() {
  const Settings& settings = Settings::get();
  const auto send = [](auto event) { GameAnalyticsManager::Instance()->Event(event); };
  // The order decides which event counts: a match against the computer is sent as such even in
  // Pipquest.
  if (settings.IsAiMode) return send(AnalyticsEvent::kLudoAiIngame);
  if (Settings::isOnLineMode()) return send(AnalyticsEvent::kLudoPvpIngame);
  if (!settings.IsPipquestMode) return send(AnalyticsEvent::kLudoPlayerIngame);
  if (settings.IS_SuperFastMode) return send(AnalyticsEvent::kPipquestSuperfastIngame);
  if (settings.Is_FastForwardMode) return send(AnalyticsEvent::kPipquestFastforwardIngame);
  if (settings.IsClassicMode) return send(AnalyticsEvent::kPipquestClassicIngame);
}

}  // namespace

void LudoInGameScript::OnWake() {
  BoardGame::OnWake();
  Publish(this);
  Settings::get().IsSnakeAndLadderMode = false;
  App::Current().SetTimeScale(Settings::isOnLineMode() ? Constants::OnLineGameSpeed : Constants::OffLineGameSpeed);
}

void LudoInGameScript::OnStart() {
  BoardGame::OnStart();
  ShowLayout(Settings::get().IsAgainstOneComputer());
  Settings::get().IsPipquestMode ? LayOutPipquest() : m_MeddelContainer->SetTopOffset(kUsualTopOffset);
  if (Settings::isOnLineMode()) return OpenLobby();
  FillEmptySeatList();  // For when the scene is opened directly.
  InitApp();
}

void LudoInGameScript::OnFrame() {
  BoardGame::OnFrame();
  // The wait runs down before the replay, so an event whose wait ends in this frame can play in
  // this frame.
  fCallBackWaitingTime = std::max(0.f, fCallBackWaitingTime - FrameTime());
  ReplayEvents();
}

void LudoInGameScript::InitApp() {
  const Settings& settings = Settings::get();
  SendStartEvent();
  if (Settings::isOnLineMode()) m_LoadingScreen->Show();
  InitLoduBoard();

  if (settings.IsAgainstOneComputer()) {
    AI_InitPlayers();
    SelectFirstSeat(0);
  } else {
    InitPlayers();
    // Online, the own seat is the first of the list, and the player who joined first begins.
    const int count = static_cast<int>(Players.size());
    // Own place 1 of 4 gives (4 - 1) % 4 = 3, the seat of the first to join; own place 0 gives 4 %
    // 4 = 0, the own seat.
    SelectFirstSeat(Settings::isOnLineMode() ? (count - iBluePlayerIndex) % count : Rng().Below(count));
    StartRoutine(HideLoadingScreenLater());
  }
  for (const Ref<Seat>& seat : Players) seat.As<PlayerScript>()->emojiPathTiles = dicEmojiPaths[seat->color];
  const bool is_fast_forward = settings.IsPipquestMode && settings.Is_FastForwardMode;
  // In fast forward the first turn is left to the routine, which starts it once the tokens have
  // been placed.
  is_fast_forward ? StartRoutine(DotsAIPlayArrowAnim()) : StartTurn();
  settings.IsPipquestMode ? GoogleAdMobController::Instance()->HideBanners() : ShowBannerAds();
}

void LudoInGameScript::InitLoduBoard() {
  BuildTiles(kLudoColumns * kLudoColumns);
  GetPath();
  Invoke("HideTilesBg", kTileTintSeconds, &LudoInGameScript::HideTilesBg);
}

void LudoInGameScript::GetPath() {
  for (SeatColor color : kSeatColors) {
    dicPaths[color] = TilesNumbered(LudoRoute(color));
    dicEmojiPaths[color] = TilesNumbered(LudoEmojiPath(color));
  }
}

Routine LudoInGameScript::HideLoadingScreenLater() {
  co_await NextFrame();
  // Online the screen stays until the agreed second on the room's clock: with a start at 100 and
  // the clock at 97, it goes after 3 seconds.
  const float delay =
      Settings::isOnLineMode() ? static_cast<float>(lStartMatchTime - Network::get().WholeSeconds()) : fLoadingTime;
  Invoke("HideLoadingScreen", delay, [this] { m_LoadingScreen->Hide(); });
}

void LudoInGameScript::PlayerCallBack(int lastChaalNumber) {
  // Takes over what is left of the replay wait and starts a new one. With 0.3 seconds left, the
  // pass waits 0.3 + 1.1 = 1.4 seconds. This precedes the base call so that a pass made within it
  // finds the delay.
  if (Settings::isOnLineMode()) pass_delay_ = std::exchange(fCallBackWaitingTime, kReplaySpacing);
  BoardGame::PlayerCallBack(lastChaalNumber);
}

void LudoInGameScript::PassTurn() {
  // Emptying pass_delay_ keeps a later pass from waiting for the same delay twice.
  const float delay = Settings::isOnLineMode() ? std::exchange(pass_delay_, 0.f) + kOnlinePauseBetweenTurns : 0;
  StartRoutine(PlayerCallBack_Wait(delay));
}

Routine LudoInGameScript::PlayerCallBack_Wait(float fDelay) {
  co_await Seconds(fDelay);
  NextPlayerChaal();
}

void LudoInGameScript::ShowResult() {
  m_EmojiScreen->Hide();
  if (Settings::isOnLineMode()) return ShowOnlineResult();
  if (Settings::get().IsPipquestMode) CloseDots(0, 0.5f);
  BoardGame::ShowResult();
}

void LudoInGameScript::OnBackKey() {
  // An open screen takes the key for itself, and the base class gets it only when neither is
  // shown.
  if (outOfLiveScreen->IsShown()) return outOfLiveScreen->OkButtonOnTap();
  if (onLineContainerScript->IsShown()) return onLineContainerScript->BackKey();
  BoardGame::OnBackKey();
}

}  // namespace quillory
