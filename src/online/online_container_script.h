// The online lobby. It connects and finds a room (online_container_script.cpp), shows the players and their bets,
// counts down and starts the match (online_container_countdown.cpp), and shares invites (online_container_invite.cpp).
#pragma once

#include <set>
#include <vector>

#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "online/hero_script.h"

namespace quillory {

class OnLineContainerScript : public NetworkBehaviour {
 public:
  // Players of different versions never meet.
  static constexpr const char* SFSVersion = "1.17";
  static constexpr int BET_VALUES = kBetStep;
  static constexpr int kMaxPlayers = 4;
  static constexpr net::ViewId kView = 1;
  // Seconds until the lobby connects again: to a server that has said that it is full or has too many of the network's
  // players, and after one that did not answer at all, which takes 10 s to find.
  static constexpr float kBusyServerRetry = 5;
  static constexpr float kUnreachableRetry = 2;
  // The rows of the own avatar and of the others', each with a Table.
  static constexpr const char* kOwnRow = "Me_Parent";
  static constexpr const char* kOpponentsRow = "Opp_Parent";

  OnLineContainerScript() : NetworkBehaviour(kView) {}

  Template playerPrefab;
  Template pfb_Coin;
  Ref<SoundManager> soundManager;
  Node m_BackButton, m_GoButton, m_Header, m_Vs_Bg, m_TimerBg;
  Node m_RoomCodeContainer, m_ShareButton;
  Node m_PotContainer, m_Pot_CoinIcon;
  Node m_QuitRoomScreen, m_YesQuitButton, m_NoQuitButton;
  Node m_TimeOutScreen, m_OkButton;
  std::vector<Node> emptySeats;  // They fill up the opponents' row.
  Ref<Label> lbl_Header, lbl_Connecting, lbl_Waiting, lbl_Msg, lbl_PlayerName, lbl_ServerVerion, lbl_Play, lbl_Timer;
  Ref<Label> lbl_RoomCode, lbl_RoomCodeText, lbl_ShareMsg;
  Ref<Label> lbl_EntryFees, lbl_WinnerPrice, lbl_RewardForWinnerByPos, lbl_PotTotal;
  Ref<Label> lblQuitHeader, lblQuitMsg, lblQuitYes, lblQuitNo;
  Ref<Label> lblTimeoutHeader, lblTimeoutMsg, lblTimeoutOk;
  Ref<Label> lbl_Status, lbl_Ping, lbl_PlayerInRoon;
  Ref<Label> lbl_ConnectNote;  // Under the connecting label: why the room server keeps the player waiting.

  // Called at most once, with the second of the room's clock at which the match begins. Settings::dicPhotonPlayers
  // then holds the same 2 to 4 objects on every device, the own one among them.
  Action<std::int64_t> _Callback;

  // `go` is the tapped object, or empty for the back key.
  void BackButtonTap(const Node& go);
  void YesQuitButtonTap(const Node& go);
  void NoQuitButtonTap(const Node& go);
  void GoButtonTap();
  void ShareButtonTap();
  // Answers the dialog that is open, or else goes back if the Back button shows.
  void BackKey();

 private:
  // The connection, the room and the captions.
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnConnected() override;
  void OnConnectFailed(net::DisconnectCause cause) override;
  void OnConnectionLost(net::DisconnectCause cause) override;
  void OnLobbyJoined() override { FindRoom(); }
  void OnJoinDelayed(net::PutOff why) override;
  void OnRandomJoinFailed(net::Refusal reason) override;
  void OnCreateFailed(net::Refusal reason) override;
  void OnJoinFailed(net::Refusal reason) override;
  void OnRoomJoined() override;

  void FindRoom();
  void JoinRandomRoom();
  void JoinRoomWithName();
  void CreateRoom(const std::string& room_name, bool visible);
  void Leave();
  void Reconnect();
  // Says under the connecting label why the lobby still waits.
  void Explain(const char* term);
  void SetCaptions();
  void ShowDiagnostics();
  void ShowBackButton();
  void UpdateWaiting();
  Routine ShowMsg();

  static constexpr float kBackButtonDelay = 10;  // Seconds.
  bool ConnectInUpdate = true;
  int iJoinRandomRoomCount = 2;  // Retries left before the lobby makes a room of its own.
  std::string sRoomCode;
  std::vector<std::string> listWaitig;
  std::vector<std::string> listMsg;
  int iIndex = 0;
  int iMsgIndex = 0;

  // The players, the countdown and the start.
  static constexpr const char* kFinalCountCall = "HideButtonRPC";
  static constexpr const char* kStartCall = "TimeOverAndStartGameRPC";
  static constexpr float fTimerDecBy = 0.2f;  // Seconds a tick.
  // How long the connection is kept in the background; a friend may be away sending the invite.
  static constexpr std::chrono::seconds kBackgroundTimeOut{15};
  static constexpr std::chrono::seconds kFriendBackgroundTimeOut{420};

  void OnPlayerLeft(const net::Player& player) override;
  void UpdatePhotonPlayerUI();
  void BetIncDecCallBack(int betValues);
  void CountDownIfAlone();
  void StartCountdown(float seconds);
  void UpdateTimer();
  void StopTimer();
  std::string GetTimeInString() const;
  void BeginFinalCount();
  void HideButtonRPC();
  Routine PlayCoinAnim(Node target, float delay, int total);
  void TimeOverAndStartGameRPC(std::int64_t lTime);

  float fWaitingTime = 0;  // Seconds left, on a device that counts.
  bool isSetMasterClient = false;
  bool isSendHideButtonRPC = false;
  bool isSendGameStartRPC = false;
  Ref<HeroScript> my_HeroScript;
  int iPotTotal = 0;
  std::set<net::ActorId> in_the_pot_;

  // The invite.
  Routine ShareInvite();
};

}  // namespace quillory
