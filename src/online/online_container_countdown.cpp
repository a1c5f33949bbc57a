// The lobby inside a room: the players and their prizes, the countdown, the pot and the start of the match.
#include <fmt/core.h>

#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/tween.h"
#include "engine/widgets/layout.h"
#include "online/network.h"
#include "online/online_container_script.h"
#include "online/prize_text.h"

namespace quillory {
namespace {

constexpr int kLeastPlayers = 2;

// Seconds on the countdown.
constexpr float kRandomRoomWait = 45;
constexpr float kFriendRoomWait = 420;
constexpr float kFinalCountFrom = 10;
constexpr float kFinalCount = 5;
constexpr float kClosedBelow = 3;

// Seconds on the room's clock.
constexpr std::int64_t kLoadingSeconds = 5;
constexpr std::int64_t kClockDoubt = 5;  // How far another device's reading may be ahead of ours.

// Longer than one player's coins need: the fifth flies 0.3 + 4 * 0.12 = 0.78 seconds and is
// destroyed at 0.83, before the next bet starts at 1.4.
constexpr float kSecondsBetweenBets = 1.4f;
constexpr int kCoinsPerBet = 5;
constexpr float kFirstCoinSeconds = 0.3f;
constexpr float kSecondsBetweenCoins = 0.12f;
constexpr float kCoinRestSeconds = 0.05f;
constexpr int kCoinDepth = 10;

// Counts the player objects listed so far, which can differ from the room's members that
// PlayerCount gives.
int ObjectCount() { return static_cast<int>(Settings::dicPhotonPlayers().size()); }
int PlayerCount() { return static_cast<int>(Network::get().Room().players.size()); }

Ref<HeroScript> FindOwnHero() {
  for (const auto& [actor, object] : Settings::dicPhotonPlayers()) {
    if (const Ref<HeroScript> hero = object->Get<HeroScript>(); hero->isMine) return hero;
  }
  return nullptr;
}

void CloseRoom() {
  Network& network = Network::get();
  // The tests spare the server repeated requests, since UpdateTimer comes here on every tick below
  // kClosedBelow.
  if (network.Room().options.visible) network.SetRoomVisible(false);
  if (network.Room().options.open) network.SetRoomOpen(false);
}

}  // namespace

// The players.

void OnLineContainerScript::OnPlayerLeft(const net::Player& player) {
  std::erase_if(Settings::dicPhotonPlayers(), [&](const auto& entry) { return entry.first == player.actor; });
  Settings::isUpdatePhotonPlayerList() = true;
}

void OnLineContainerScript::UpdatePhotonPlayerUI() {
  Settings::isUpdatePhotonPlayerList() = false;
  m_BackButton->Show();
  // In a friend's room only the master may start; in a random room anyone may, once two are in.
  m_GoButton->SetActive(PlayerCount() >= kLeastPlayers &&
                        (!PlayerProfile::IsFriendMode() || Network::get().IsMaster()));

  // Runs once, when the own object first turns up. If the final count has begun by then, the bet
  // buttons stay hidden.
  if (!my_HeroScript && (my_HeroScript = FindOwnHero())) {
    my_HeroScript->_BetCallBack = Bind(&OnLineContainerScript::BetIncDecCallBack);
    my_HeroScript->ShowBetButtons(!isSendHideButtonRPC);
  }
  BetIncDecCallBack(my_HeroScript ? my_HeroScript->iBetValues : BET_VALUES);

  const Node own_row = object().Find(kOwnRow);
  const Node opponents_row = object().Find(kOpponentsRow);
  for (const auto& [actor, avatar] : Settings::dicPhotonPlayers()) {
    avatar->SetParent(avatar->Get<HeroScript>()->isMine ? own_row : opponents_row);
  }
  // With the own object and two others this starts at 2, so the first two empty seats are hidden
  // and a third is shown.
  int opponents = ObjectCount() - (my_HeroScript ? 1 : 0);
  for (const Node& seat : emptySeats) {
    seat->SetParent(opponents_row);
    seat->SetActive(--opponents < 0);
  }
  own_row->Get<Table>()->Reposition();
  opponents_row->Get<Table>()->Reposition();
}

void OnLineContainerScript::BetIncDecCallBack(int betValues) {
  lbl_RewardForWinnerByPos->SetActive(ObjectCount() > 0);
  if (ObjectCount() == 0 || ObjectCount() > kMaxPlayers) return;
  // A lone player sees the prizes of a match for two.
  lbl_RewardForWinnerByPos->SetText(PrizeLine(betValues, std::max(ObjectCount(), kLeastPlayers)));
}

// The countdown. It runs only on a device that was once alone in the room, or whose player tapped Go.

void OnLineContainerScript::CountDownIfAlone() {
  // The flag lets this countdown start only once, even if the others leave and the player is alone
  // again.
  if (isSetMasterClient || PlayerCount() != 1) return;
  isSetMasterClient = true;
  isSendHideButtonRPC = false;
  Network::get().SetMaster(Network::get().LocalActor());
  StartCountdown(PlayerProfile::IsFriendMode() ? kFriendRoomWait : kRandomRoomWait);
}

void OnLineContainerScript::GoButtonTap() {
  soundManager->PlayTap();
  if (ObjectCount() < kLeastPlayers) return;
  BeginFinalCount();
  StartCountdown(kFinalCount);
}

void OnLineContainerScript::StartCountdown(float seconds) {
  fWaitingTime = seconds;
  m_TimerBg->Show();
  // A tap on Go during a countdown must replace the running timer, not add a second one.
  StopTimer();
  InvokeRepeating("UpdateTimer", fTimerDecBy, fTimerDecBy, &OnLineContainerScript::UpdateTimer);
  UpdateTimer();
}

void OnLineContainerScript::StopTimer() { CancelInvoke("UpdateTimer"); }

void OnLineContainerScript::UpdateTimer() {
  lbl_Timer->SetText(GetTimeInString());
  // Once two objects are there, the count jumps from 10 to 5, because HideButtonRPC resets
  // fWaitingTime. The other branch closes the room below 3 seconds, also for a player who is still
  // alone.
  if (fWaitingTime <= kFinalCountFrom && ObjectCount() >= kLeastPlayers && !isSendHideButtonRPC) {
    BeginFinalCount();
  } else if (fWaitingTime < kClosedBelow) {
    CloseRoom();
  }
  if (fWaitingTime <= 0) {
    StopTimer();
    // The start lies ahead to leave time for loading: at 1200 on the room's clock it is 1205.
    const std::int64_t start = Network::get().WholeSeconds() + kLoadingSeconds;
    // In the room's order here too, so that a leave which crosses the call gives every device the same seating.
    Send(kStartCall, net::Target::AllInOrder, {start});
    // Outside a room Send does nothing, so the start is run here directly and ends at the time-out
    // screen.
    if (!Network::get().InRoom()) TimeOverAndStartGameRPC(start);
  }
  fWaitingTime -= fTimerDecBy;
}

std::string OnLineContainerScript::GetTimeInString() const {
  const int seconds = static_cast<int>(fWaitingTime);
  // The fraction is cut off: 420 gives "07:00" and 9.8 gives "00:09".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void OnLineContainerScript::BeginFinalCount() {
  // Set before sending, so that UpdateTimer begins no second final count even if the call goes
  // nowhere.
  isSendHideButtonRPC = true;
  CloseRoom();
  Send(kFinalCountCall, net::Target::All);
}

void OnLineContainerScript::HideButtonRPC() {
  fWaitingTime = kFinalCount;
  isSendHideButtonRPC = true;
  if (my_HeroScript) my_HeroScript->ShowBetButtons(false);
  for (const Node& part : {m_GoButton, m_BackButton, m_RoomCodeContainer}) part->Hide();
  m_PotContainer->Show();
  // The device that counts may sleep in the background for minutes, and must not lock the others in meanwhile.
  Invoke("ShowBackButton", kBackButtonDelay, &OnLineContainerScript::ShowBackButton);

  float delay = 0;
  for (const auto& [actor, avatar] : Settings::dicPhotonPlayers()) {
    if (!in_the_pot_.insert(actor).second) continue;  // Two players may tap Go at once.
    iPotTotal += avatar->Get<HeroScript>()->iBetValues;
    // Each routine gets the total as of its own bet, since iPotTotal runs ahead of the coins. Bets
    // of 100 and 200 show 100 at once and 300 after 1.4 seconds.
    StartRoutine(PlayCoinAnim(avatar, delay, iPotTotal));
    delay += kSecondsBetweenBets;
  }
}

Routine OnLineContainerScript::PlayCoinAnim(Node target, float delay, int total) {
  co_await Seconds(delay);
  lbl_PotTotal->SetText(std::to_string(total));
  // The player may have left during the delay; their bet still counts in the pot, but no coins
  // fly.
  if (!target) co_return;
  for (int i = 0; i < kCoinsPerBet; ++i) {
    const float seconds = kFirstCoinSeconds + kSecondsBetweenCoins * static_cast<float>(i);
    const Node coin = m_Pot_CoinIcon->Instantiate(pfb_Coin);
    coin->SetWorldPosition(target->WorldPosition());
    coin->SetDepth(kCoinDepth);
    TweenPosition(coin, {}, seconds);
    coin->Destroy(seconds + kCoinRestSeconds);
  }
}

// The start.

void OnLineContainerScript::TimeOverAndStartGameRPC(std::int64_t lTime) {
  // Two devices may both count down and send a start; the first to arrive wins, and later ones
  // must not charge the bet again.
  if (std::exchange(isSendGameStartRPC, true)) return;
  Network& network = Network::get();
  // Taken now, since the callback empties the list.
  const Ref<HeroScript> own = FindOwnHero();
  const int players = ObjectCount();
  // Without a room, an own object or a playable number of players, no match starts and no coins
  // are taken. The flag above stays set, so a later start is ignored too.
  if (!network.InRoom() || !own || players < kLeastPlayers || players > kMaxPlayers) {
    m_TimeOutScreen->Show();
    m_BackButton->Hide();
    return;
  }

  network.SetBackgroundTimeOut(kBackgroundTimeOut);
  // An absurd time would keep the loading screen up for good.
  const std::int64_t latest = network.WholeSeconds() + kLoadingSeconds + kClockDoubt;
  // At 1200 on the room's clock the latest is 1210: 1205 passes unchanged, 5000 becomes 1210 and
  // -3 becomes 0.
  if (_Callback) _Callback(std::min(std::max<std::int64_t>(lTime, 0), latest));
  CloseRoom();
  // The bet is taken only past the checks above, and the same amount is kept in Settings for the
  // match.
  PlayerProfile::SetCoins(PlayerProfile::Coins() - own->iBetValues);
  Settings::PlayerBetAmounts() = own->iBetValues;
  Settings::MaxOnLinePlayers() = players;
}

}  // namespace quillory
