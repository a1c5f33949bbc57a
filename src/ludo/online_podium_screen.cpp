/*
 * Shows the end of an online match on a panel that slides up from below the screen.
 * UpdatePodiumRank pays the own seat through PayAtResult, words the place and the sum, and may
 * start the coin flight. It also closes the room at once and leaves it a few seconds later. The
 * Home button works a single time.
 */
#include "ludo/online_podium_screen.h"

#include "base/player_profile.h"
#include "base/script_localization.h"
#include "engine/tween.h"
#include "ludo/player_script.h"
#include "online/network.h"

namespace quillory {
namespace {

constexpr std::array kPlaceTerms{"1st : winner", "2nd : winner", "3th : winner", "4th: looser"};
constexpr Vec2 kBelowTheScreen{0, -750};
constexpr float kSlideSeconds = 0.4f;
constexpr float kLeaveDelay = 4;
constexpr float kRateUsDelay = 4;
constexpr int kFlyingCoins = 7;
constexpr int kCoinDepth = 100;

std::string WinningsText(int coins, int place) {
  if (coins == 0) return ScriptLocalization::Get("You won 0s coins.");
  return ScriptLocalization::Get("You won ") + std::to_string(coins) +
         ScriptLocalization::Get(place == 1 ? "s Coins." : "s coins.");
}

}  // namespace

void OnlinePodiumScreen::OnStart() {
  OnTap(m_HomeButton, &OnlinePodiumScreen::HomeButtonTap);
  lbl_Header->SetText(ScriptLocalization::Get("Game Over"));
  lbl_Home->SetText(ScriptLocalization::Get("Home"));
}

void OnlinePodiumScreen::UpdatePodiumRank(const std::vector<std::string>& rankPos, PlayerScript& own_seat) {
  lbl_RoomCode->SetActive(PlayerProfile::IsFriendMode());
  lbl_RoomCode->SetText(ScriptLocalization::Get("Room code : ") + roomCode);
  TweenPosition(MovingPanel, kBelowTheScreen, 0);
  TweenPosition(MovingPanel, {}, kSlideSeconds, Ease::InOut);
  Celebrate();

  const int players = static_cast<int>(rankPos.size());
  const int place = own_seat.winnerPlace;
  // The place must be 1 to 4: a seat still at 0 would ask for index -1, and at() throws.
  lbl_Pos->SetText(ScriptLocalization::Get(kPlaceTerms.at(place - 1)));
  lbl_PosMsg->SetText(WinningsText(own_seat.PayAtResult(players), place));
  // Of four players, places 1 to 3 get flying coins and the last does not. A lone winner needs the
  // first test, since 1 < 1 is false.
  if (players == 1 || place < players) StartRoutine(FlyCoins());

  if (Network::get().InRoom()) {
    Network::get().SetRoomVisible(false);
    Network::get().SetRoomOpen(false);
    Invoke("LeaveRoomFromGame", kLeaveDelay, [] { Network::get().LeaveRoom(); });
  }
  if (place == 1) ShowRateUsScreenAfter(kRateUsDelay);
}

Routine OnlinePodiumScreen::FlyCoins() {
  co_await Seconds(1);
  for (int index = 0; index < kFlyingCoins; ++index) {
    // All the coins start in the same frame and arrive one after another: the first takes 0.4
    // seconds, the seventh 1.6.
    const float seconds = 0.4f + 0.2f * index;
    const Node coin = m_Go_To->Instantiate(pfb_Coin);
    coin->SetWorldPosition(m_Go_From->WorldPosition());
    coin->SetScale(3);
    coin->SetDepth(kCoinDepth);
    TweenPosition(coin, {}, seconds);
    TweenScale(coin, 1, seconds);
    coin->Destroy(seconds + 0.05f);
  }
}

void OnlinePodiumScreen::HomeButtonTap() {
  // The flag is not set again, so a second tap does nothing.
  if (std::exchange(isTouchEnable, false)) ResultScreen::HomeButtonTap();
}

void OnlinePodiumScreen::CallHomeButtonTap() {
  CancelInvoke("CallHomeButtonTap");
  HomeButtonTap();
}

}  // namespace quillory
