// The controller in an online match: the seating by join order, and the replay of the room's events.
#include "base/settings.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "online/network.h"

namespace quillory {
namespace {

constexpr int kTopOffsetOverResult = 550;
constexpr float kScaleOverResult = 0.83f;

std::vector<Ref<HeroScript>> TakePlayersInJoinOrder() {
  std::vector<Ref<HeroScript>> players;
  for (const auto& entry : std::exchange(Settings::dicPhotonPlayers(), {}))
    players.push_back(entry.second->Get<HeroScript>());
  std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->viewId() < b->viewId(); });
  return players;
}

}  // namespace

void LudoInGameScript::OpenLobby() {
  m_InfoButton->Show();
  OnTap(m_InfoButton, &LudoInGameScript::InfoButtonOnTap);
  pauseScreenScript->onLeaving = Bind([this] {
    OwnSeat()->SettleLeaving();
    Network::get().LeaveRoom();
  });
  onLineContainerScript->_Callback = Bind(&LudoInGameScript::ReadyForGame);
  onLineContainerScript->Show();
}

Ref<PlayerScript> LudoInGameScript::OwnSeat() const { return arrPlayers.front().As<PlayerScript>(); }

// The colours go by join order. Every device seats its own player at the bottom left and turns the picture to match.
void LudoInGameScript::ReadyForGame(std::int64_t lTime) {
  Settings& settings = Settings::get();
  lStartMatchTime = lTime;
  settings.arrOfPlayers.clear();
  settings.IsAiMode = false;
  onlinePodiumScreen->roomCode = Network::get().Room().name;

  const std::vector<Ref<HeroScript>> players = TakePlayersInJoinOrder();
  const int count = static_cast<int>(players.size()), seats = static_cast<int>(arrPlayers.size());
  const int stride = count == 2 ? 2 : 1;  // Two players sit opposite each other.
  iBluePlayerIndex = static_cast<int>(
      std::find_if(players.begin(), players.end(), [](const auto& hero) { return hero->isMine; }) - players.begin());
  const int own_position = iBluePlayerIndex * stride;

  for (int index = 0; index < seats; ++index) {
    const int position = (index + own_position) % seats;
    if (position % stride != 0 || position / stride >= count) continue;
    PlayerScript& seat = *arrPlayers[index].As<PlayerScript>();
    seat.SetPhotonPlayer(players[position / stride]->node());
    seat.SetColor(kSeatColors[position]);
    settings.arrOfPlayers.push_back(seat.name());
  }
  if (count == seats) LogInfo("Join index " + std::to_string(iBluePlayerIndex));
  m_LudoBoardArea->SetRotation(90.f * own_position);
  onLineContainerScript->Hide();
  InitApp();
}

void LudoInGameScript::ReplayEvents() {
  while (!events_.empty() && (IsDecided() || TryToPlay(events_.front()))) events_.pop_front();
}

// Nothing overtakes a throw or a walk, so the board after each event is the same on every device, however late or
// bunched the events arrive.
bool LudoInGameScript::TryToPlay(const MatchEvent& event) {
  PlayerScript& seat = *event.seat;
  const PlayerScript& on_turn = *SelectedPlayer.As<PlayerScript>();
  if (!seat.IsShown()) return true;  // It has been removed.
  if (on_turn.IsBusy()) return false;

  if (event.kind == MatchEvent::Kind::Leave) {
    if (seat.bIsFullFinish) return true;
    seat.ShowLeftMessage();
    RemoveSeat(event.seat);
    return true;
  }
  if (event.kind == MatchEvent::Kind::HandOver && seat.TickOffHandOver()) return true;
  if (!on_turn.IsShown() || !on_turn.IsWaitingForPlayer()) return false;  // The next turn has yet to begin.
  if (&seat != &on_turn || !seat.Expects(event)) return true;             // No honest device sends that now.

  if (!seat.isMine) {
    if (fCallBackWaitingTime > 0) return false;
    fCallBackWaitingTime = kReplaySpacing;
  }
  seat.Play(event);
  return true;
}

void LudoInGameScript::InfoButtonOnTap() {
  showInfoScreen->Show();
  showInfoScreen->ShowInfo();
}

void LudoInGameScript::ShowOnlineResult() {
  for (const Node& done_with : {m_PauseButton, m_InfoButton, OwnSeat()->m_EmojiButton, OwnSeat()->m_LowWifiContainer})
    done_with->Hide();
  m_MeddelContainer->SetTopOffset(kTopOffsetOverResult);
  m_MeddelContainer->node()->SetScale(kScaleOverResult);
  onlinePodiumScreen->Show();
  onlinePodiumScreen->UpdatePodiumRank(Settings::get().arrWinnerList, *OwnSeat());
}

}  // namespace quillory
