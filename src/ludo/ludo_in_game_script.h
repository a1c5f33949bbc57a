// The controller of classic Ludo, Pipquest and online matches. ludo_in_game_script_pipquest.cpp has the panel of
// dots, and ludo_in_game_script_online.cpp the start of a match and the replay of its events.
#pragma once

#include <deque>

#include "board/board_game.h"
#include "engine/app.h"
#include "ludo/match_event.h"
#include "ludo/online_podium_screen.h"
#include "online/leaving_notice.h"
#include "online/online_container_script.h"
#include "online/show_info_screen.h"

namespace quillory {

class LudoInGameScript : public BoardGame, public Published<LudoInGameScript> {
 public:
  enum class PanelPosState { none, down, up };

  // Scene data. `arrPlayers` is blue, red, green, yellow: the direction of play.
  Node m_TopContainer, m_BottomContainer;  // The panels of the seats above and below the board.
  Node m_LoadingScreen;
  // Pipquest.
  Node m_Dots_Board;    // Faded and switched by the turns,
  Node dotsPauseGroup;  // and this one, above it, by the pause screen.
  Ref<Anchor> nodePanelRectTransform;
  Node pipquestPlates;
  Node PipquestLoadingScreen;
  Ref<Label> lbpipquestLoadingMsg;
  Ref<Sprite> sprPipquestLoadingIcon, spritePlayMode_Yellow, spritePlayMode_red;
  // Online.
  Ref<OnLineContainerScript> onLineContainerScript;
  Node m_LudoBoardArea;  // The board's picture, which turns; the cells do not.
  Node m_InfoButton;
  Ref<ShowInfoScreen> showInfoScreen;
  Node m_EmojiScreen;
  Ref<OnlinePodiumScreen> onlinePodiumScreen;
  Ref<OutOfLiveScreenScript> outOfLiveScreen;

  float fLoadingTime = 3;  // Until the loading screen goes, offline.

  // The panel of dots.
  PanelPosState panelPosState = PanelPosState::none;
  bool IsDrawFastForwardModeDone = false;
  bool WaitsForFastForward() const;
  void OpenDots();
  void CloseDots(float alpha, float seconds);
  // Bring the panel to blue's end of the device, and to green's.
  Routine DotsContainerMoveDown() { return MoveDots(PanelPosState::down); }
  Routine DotsContainerMoveUp() { return MoveDots(PanelPosState::up); }
  static void TweenTopAnchor(const Ref<Stretch>& widget, int target, float duration);

  // The match.
  float fCallBackWaitingTime = 0;  // Until the next event of another player may be replayed.
  int iBluePlayerIndex = 0;        // The own player's place in the order of joining.
  void Enqueue(MatchEvent event) { events_.push_back(std::move(event)); }

 private:
  static constexpr float kReplaySpacing = 0.8f;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  const Route& RouteOf(SeatColor color) const override { return dicPaths[color]; }
  void PlayerCallBack(int lastChaalNumber) override;
  void PassTurn() override;
  bool EndsWhenARemovalDecides() const override { return true; }
  void ShowResult() override;
  void OnBackKey() override;

  void InitApp();
  void InitLoduBoard();
  void GetPath();
  Routine HideLoadingScreenLater();
  Routine PlayerCallBack_Wait(float fDelay);

  PerColor<Route> dicPaths;
  PerColor<Route> dicEmojiPaths;

  void LayOutPipquest();
  void ShowPipquestLoading();
  Routine DotsAIPlayArrowAnim();
  Routine MoveDots(PanelPosState side);

  void OpenLobby();
  void ReadyForGame(std::int64_t lTime);
  void ReplayEvents();
  // False when the event has to wait.
  bool TryToPlay(const MatchEvent& event);
  void InfoButtonOnTap();
  void ShowOnlineResult();
  Ref<PlayerScript> OwnSeat() const;

  std::int64_t lStartMatchTime = 0;  // Seconds on the room's clock.
  std::deque<MatchEvent> events_;
  float pass_delay_ = 0;  // What the pass that is due waits for, besides the pause between turns.
};

}  // namespace quillory
