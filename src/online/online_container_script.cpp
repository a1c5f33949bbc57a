// The lobby's way into a room and out again, and its captions.
#include "online/online_container_script.h"

#include <fmt/core.h>

#include "base/etcetera.h"
#include "base/player_profile.h"
#include "base/script_localization.h"
#include "base/settings.h"
#include "online/leaving.h"
#include "online/network.h"
#include "online/player_properties.h"

namespace quillory {
namespace {

constexpr float kFirstWaitingFrame = 0.2f;  // Seconds, as is the next.
constexpr float kWaitingFrame = 0.5f;
constexpr int kWaitingFrames = 6;

std::string DrawFriendCode() { return std::to_string(Rng().Between(10'000, 99'998)); }
std::string DrawRoomName() { return std::to_string(Rng().Between(100'000, 999'998)); }
float DrawRetrySeconds() { return Rng().Uniform(1.5f, 2.5f); }
float DrawTipSeconds() { return Rng().Uniform(4.5f, 6.5f); }

}  // namespace

void OnLineContainerScript::OnWake() {
  NetworkBehaviour::OnWake();
  Accept(kFinalCountCall, &OnLineContainerScript::HideButtonRPC);
  Accept(kStartCall, &OnLineContainerScript::TimeOverAndStartGameRPC);
  Network::get().AllowPlayerObjects(playerPrefab, node());

  for (int stops = 0; stops < kWaitingFrames; ++stops) {
    listWaitig.push_back(ScriptLocalization::Get("Waiting") + std::string(stops, '.'));
  }
  for (const char* tip : {"More entry amount and get more rewards", "Play Quillory against other live players",
                          "Recall your childhood"}) {
    listMsg.push_back(ScriptLocalization::Get(tip));
  }
}

void OnLineContainerScript::OnEnable() {
  for (const Node& part : {lbl_Connecting->node(), lbl_ConnectNote->node(), m_GoButton, m_Vs_Bg, m_PotContainer,
                           m_BackButton, m_TimerBg}) {
    part->Hide();
  }
  for (const Ref<Label>& label : {lbl_Status, lbl_Ping, lbl_PlayerInRoon}) {
    label->SetActive(Settings::isForTestingMode());
  }
  isSendGameStartRPC = false;
  lbl_PlayerName->SetText(PlayerProfile::PlayerName());
  Invoke("ShowBackButton", kBackButtonDelay, &OnLineContainerScript::ShowBackButton);
  iIndex = 0;
  lbl_Waiting->SetText(listWaitig[iIndex]);
  InvokeRepeating("UpdateWaiting", kFirstWaitingFrame, kWaitingFrame, &OnLineContainerScript::UpdateWaiting);

  Network::get().SetBackgroundTimeOut(PlayerProfile::IsFriendMode() ? kFriendBackgroundTimeOut : kBackgroundTimeOut);
  if (Network::get().State() == net::ClientState::InLobby) FindRoom();
}

void OnLineContainerScript::OnStart() {
  iMsgIndex = Rng().Below(static_cast<int>(listMsg.size()));
  StartRoutine(ShowMsg());
  m_RoomCodeContainer->Hide();
  m_Header->SetActive(!PlayerProfile::IsFriendMode());
  lbl_PotTotal->SetText("0");
  BetIncDecCallBack(BET_VALUES);

  OnTap(m_OkButton, &OnLineContainerScript::BackButtonTap);
  OnTap(m_BackButton, &OnLineContainerScript::BackButtonTap);
  OnTap(m_GoButton, &OnLineContainerScript::GoButtonTap);
  OnTap(m_ShareButton, &OnLineContainerScript::ShareButtonTap);
  OnTap(m_YesQuitButton, &OnLineContainerScript::YesQuitButtonTap);
  OnTap(m_NoQuitButton, &OnLineContainerScript::NoQuitButtonTap);
  SetCaptions();
}

void OnLineContainerScript::OnFrame() {
  // A lobby asks to connect once, and never again after it has had a connection.
  if (std::exchange(ConnectInUpdate, false) && !Network::get().IsConnected()) {
    Network::get().Connect(SFSVersion);
    lbl_Connecting->Show();
  }
  if (Settings::isForTestingMode()) ShowDiagnostics();
  CountDownIfAlone();
  if (Settings::isUpdatePhotonPlayerList()) UpdatePhotonPlayerUI();
}

void OnLineContainerScript::OnDisable() {
  CancelInvoke("UpdateWaiting");
  StopTimer();
}

// The lobby lasts as long as the match's scene, and the room must not outlast that.
void OnLineContainerScript::OnDestroy() { Network::get().LeaveRoom(); }

// Finding a room.

void OnLineContainerScript::OnConnected() {
  lbl_ConnectNote->Hide();
  Network::get().JoinLobby();
}

// Under the spinner, which stays, the player is told why it spins and what helps; where trying again can help, the
// lobby does so by itself until it gets in.
void OnLineContainerScript::OnConnectFailed(net::DisconnectCause cause) {
  using enum net::DisconnectCause;
  CancelInvoke("Reconnect");
  if (cause == OtherProtocol)
    return Explain("This game and the server are of different versions. Update Quillory to play online.");
  if (cause == ServerFull) {
    Explain("The server is full. Trying again in a moment…");
  } else if (cause == TooManyConnections) {
    Explain("Too many devices on your network are connected to the server. Waiting for a free place…");
  } else {
    Explain(
        "The server cannot be reached. "
        "Check your connection, and any server you set on the command line or in config.json. Trying again…");
  }
  Invoke("Reconnect", cause == Unreachable ? kUnreachableRetry : kBusyServerRetry, &OnLineContainerScript::Reconnect);
}

// A lobby that is still looking connects afresh; one that has found a room is left to its player object, which tells
// the player. The server lets go of a connection that has found no room for long, and that needs no word.
void OnLineContainerScript::OnConnectionLost(net::DisconnectCause cause) {
  if (!IsShown() || !lbl_Connecting->IsShown()) return;
  if (cause == net::DisconnectCause::Idle) return Reconnect();
  OnConnectFailed(cause);
}

void OnLineContainerScript::Reconnect() {
  if (!Network::get().IsConnected()) Network::get().Connect(SFSVersion);
}

void OnLineContainerScript::Explain(const char* term) {
  lbl_ConnectNote->SetText(ScriptLocalization::Get(term));
  lbl_ConnectNote->Show();
}

void OnLineContainerScript::OnJoinDelayed(net::PutOff why) {
  Explain(why == net::PutOff::ThisConnection
              ? "This device has tried many room codes lately. Trying again in a moment…"
              : "Many players on your network are joining at once. Trying again in a moment…");
}

void OnLineContainerScript::FindRoom() {
  if (!PlayerProfile::IsFriendMode()) return JoinRandomRoom();
  sRoomCode = PlayerProfile::IsCreateRoom() ? DrawFriendCode() : PlayerProfile::RoomCode();
  lbl_RoomCode->SetText(sRoomCode);
  PlayerProfile::IsCreateRoom() ? CreateRoom(sRoomCode, false) : JoinRoomWithName();
}

void OnLineContainerScript::JoinRandomRoom() {
  CancelInvoke("JoinRandomRoom");
  OnlinePlayerProperties::Publish(BET_VALUES);
  Network::get().JoinRandomRoom();
}

void OnLineContainerScript::JoinRoomWithName() {
  CancelInvoke("JoinRandomRoom");
  OnlinePlayerProperties::Publish(BET_VALUES);
  Network::get().JoinRoom(PlayerProfile::RoomCode());
}

void OnLineContainerScript::CreateRoom(const std::string& room_name, bool visible) {
  OnlinePlayerProperties::Publish(BET_VALUES);
  Network::get().CreateRoom(room_name, {.visible = visible, .open = true, .maxPlayers = kMaxPlayers});
}

void OnLineContainerScript::OnRandomJoinFailed(net::Refusal) {
  if (PlayerProfile::IsFriendMode()) return;
  if (iJoinRandomRoomCount == 0) return CreateRoom(DrawRoomName(), true);
  --iJoinRandomRoomCount;
  Invoke("JoinRandomRoom", DrawRetrySeconds(), &OnLineContainerScript::JoinRandomRoom);
}

// The room server's own words, in English in every language, and the lobby waits for "Ok".
void OnLineContainerScript::OnCreateFailed(net::Refusal reason) {
  Etcetera::ShowOkAlert("Error", net::Describe(reason), *this, LeaveForMainMenu);
}

// Straight back to the main menu without a word, where the player may try again.
void OnLineContainerScript::OnJoinFailed(net::Refusal) { LeaveForMainMenu(); }

void OnLineContainerScript::OnRoomJoined() {
  Network::get().Instantiate(playerPrefab.name);
  lbl_Connecting->Hide();
  m_Vs_Bg->Show();
  if (PlayerProfile::IsFriendMode()) {
    m_RoomCodeContainer->Show();
    // It was open when we came in. Saying so again could undo a Go that has closed it since.
    Network::get().SetRoomVisible(false);
  }
  CountDownIfAlone();  // By the next frame a second player may be in already, and then nobody would count.
}

// Leaving.

void OnLineContainerScript::BackKey() {
  if (m_TimeOutScreen->IsShown()) {
    YesQuitButtonTap(nullptr);
  } else if (m_QuitRoomScreen->IsShown()) {
    NoQuitButtonTap(nullptr);
  } else if (m_BackButton->IsShown()) {
    BackButtonTap(nullptr);
  }
}

void OnLineContainerScript::BackButtonTap(const Node& go) {
  if (PlayerProfile::IsFriendMode() && PlayerProfile::IsCreateRoom()) return m_QuitRoomScreen->Show();
  if (go) soundManager->PlayTap();
  Leave();
}

void OnLineContainerScript::YesQuitButtonTap(const Node&) {
  soundManager->PlayTap();
  Leave();
}

void OnLineContainerScript::NoQuitButtonTap(const Node& go) {
  if (go) soundManager->PlayTap();
  m_QuitRoomScreen->Hide();
}

void OnLineContainerScript::Leave() {
  Settings::get().isComeToHomeByGameOver = true;
  CancelInvoke("ShowBackButton");
  StopTimer();
  Network::get().Disconnect();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

void OnLineContainerScript::ShowBackButton() { m_BackButton->Show(); }

// Captions.

void OnLineContainerScript::SetCaptions() {
  const std::pair<Ref<Label>, const char*> captions[] = {
      {lbl_Header, "Real time multiplater"},
      {lbl_RoomCodeText, "Room Code :"},
      {lbl_ShareMsg, "Share this room code with friends and ask them to join"},
      {lbl_WinnerPrice, "Winner price"},
      {lbl_Play, "Play"},
      {lblQuitHeader, "Quit Room"},
      {lblQuitMsg, "Do you want to leave this room?"},
      {lblQuitYes, "Yes"},
      {lblQuitNo, "No"},
      {lblTimeoutHeader, "Time out"},
      {lblTimeoutMsg, "No player found try again?"},
      {lblTimeoutOk, "Ok"},
  };
  for (const auto& [label, term] : captions) label->SetText(ScriptLocalization::Get(term));
  lbl_ServerVerion->SetText(fmt::format("Server v{}", SFSVersion));
  lbl_EntryFees->SetText(ScriptLocalization::Get("Entry Amount : ") + std::to_string(BET_VALUES));
  lbl_Connecting->SetText(ScriptLocalization::Get("Connecting") + "...");
}

void OnLineContainerScript::ShowDiagnostics() {
  const Network& network = Network::get();
  std::string players = fmt::format("{} users are online", network.PlayersOnline());
  if (network.InRoom()) players += fmt::format(" , {} users in same room", network.Room().players.size());
  lbl_Status->SetText(NameOf(network.State()));
  lbl_Ping->SetText(std::to_string(network.Ping().count()));
  lbl_PlayerInRoon->SetText(players);
}

void OnLineContainerScript::UpdateWaiting() {
  iIndex = (iIndex + 1) % kWaitingFrames;
  lbl_Waiting->SetText(listWaitig[iIndex]);
}

Routine OnLineContainerScript::ShowMsg() {
  for (;;) {
    co_await NextFrame();
    lbl_Msg->SetText(listMsg[iMsgIndex]);
    iMsgIndex = (iMsgIndex + 1) % static_cast<int>(listMsg.size());
    co_await Seconds(DrawTipSeconds());
  }
}

}  // namespace quillory
