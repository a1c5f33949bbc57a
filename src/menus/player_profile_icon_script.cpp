/*
 * Keeps the badge in step with the stored profile and runs the free-coins offer. Name and avatar
 * changes arrive from this badge's own input, the avatar picker and the profile screen, and end in
 * UpdateName or UpdateAvtar. The offer is a cycle: AwaitVideo polls until a video is loaded and
 * opens the button, a tap plays the video, and the reward callback pays, restarts the polling and
 * requests the next video.
 */
#include "menus/player_profile_icon_script.h"

#include "app/game_analytics_manager.h"
#include "app/google_ad_mob_controller.h"
#include "base/captions.h"
#include "base/etcetera.h"
#include "base/player_profile.h"
#include "engine/tween.h"
#include "menus/avatar_cell.h"
#include "menus/avatar_nick_name_script.h"
#include "menus/avatar_screen_script.h"
#include "menus/player_profile_script.h"
#include "menus/profile_name.h"
#include "platform/config.h"
#include "platform/dialogs.h"

namespace quillory {

void PlayerProfileiConScript::OnEnable() {
  StartRoutine(AwaitVideo());
  lbl_Coins->CountTo(PlayerProfile::Coins(), 0);
  RefrashAvatarUI(true);
}

void PlayerProfileiConScript::OnStart() {
  // Without a profile the nickname screen opens first, and its callback redraws both name and
  // avatar here.
  if (!PlayerProfile::isProfileInit()) {
    avatarNickNameScript->Show();
    avatarNickNameScript->_CallBAck = Bind(&PlayerProfileiConScript::RefrashAvatarUI);
  }
  OnTap(m_ShareButton, &PlayerProfileiConScript::ShareButtonOnTap);
  OnTap(m_FreeCoinButton, &PlayerProfileiConScript::FreeCoinButtonOnTap);
  OnTap(m_PlayerIconButton, &PlayerProfileiConScript::PlayerIconButtonOnTap);
  OnTap(m_EditNameButton, &PlayerProfileiConScript::EditNameButtonOnTap);
  avatarScreenScript->_CallBAck = Bind(&PlayerProfileiConScript::UpdateAvtar);
  InputName->onSubmit = Bind(&PlayerProfileiConScript::OnSubmit);
  Localize(lbl_FreeCoins, "Free 100 Coins");
}

// PlayerProfileScript saves through this method as well, so a name changed there also reaches the
// badge.
void PlayerProfileiConScript::UpdateName(const std::string& name) {
  PlayerProfile::SetPlayerName(name);
  lbl_PlayerName->SetText(name);
}

void PlayerProfileiConScript::UpdateAvtar(bool /*bV*/) { ShowPlayerAvatar(m_PlayerIcon); }

void PlayerProfileiConScript::RefrashAvatarUI(bool isStatus) {
  lbl_PlayerName->SetText(PlayerProfile::PlayerName());
  UpdateAvtar(isStatus);
}

void PlayerProfileiConScript::PlayerIconButtonOnTap() {
  soundManager->PlayTap();
  avatarScreenScript->Show();
}

void PlayerProfileiConScript::PlayerIconOnTap() {
  soundManager->PlayTap();
  ToggleChangeButton(true);  // The profile screen edits the same name.
  playerProfileScript->Show();
}

void PlayerProfileiConScript::EditNameButtonOnTap() {
  soundManager->PlayTap();
  ToggleChangeButton(false);
  InputName->SetValue(PlayerProfile::PlayerName());
}

void PlayerProfileiConScript::ToggleChangeButton(bool isChange) {
  lbl_PlayerName->SetActive(isChange);
  InputName->SetActive(!isChange);
  InputName->SetFocused(!isChange);
}

// The input closes whether the name is taken or refused; a refused one leaves the stored name as
// it was. The comparison with the current name runs only when NameComplaint has nothing to say, so
// the player gets one alert at most.
void PlayerProfileiConScript::OnSubmit() {
  const std::string& value = InputName->value();
  std::string complaint(NameComplaint(value));
  if (complaint.empty() && value == PlayerProfile::PlayerName()) complaint = "Cannot use previously used name!";
  if (complaint.empty()) {
    UpdateName(value);
  } else {
    Etcetera::ShowAlert("", complaint, "OK");
  }
  ToggleChangeButton(true);
}

void PlayerProfileiConScript::ShareButtonOnTap() {
  soundManager->PlayTap();
  StartRoutine(Share());
}

Routine PlayerProfileiConScript::Share() {
  co_await EndOfFrame();
  Service<Dialogs>().ShowShareSheet(
      "Check out Quillory",
      "Quillory Multiplayer : Reminds your childhood! Play with friends, families and with random people across "
      "globe.\nInstall : Android :  " +
          Service<Config>().String("storeLink") + "\n");
}

// Ends as soon as a video is ready, with no wait if one is loaded already. Nothing else here turns
// the button grey again, so the routine has to be started anew after each reward.
Routine PlayerProfileiConScript::AwaitVideo() {
  constexpr float kPollSeconds = 2;
  while (!GoogleAdMobController::Instance()->isRewardedAdLoad()) {
    SetVideoReady(false);
    co_await Seconds(kPollSeconds);
  }
  SetVideoReady(true);
}

void PlayerProfileiConScript::SetVideoReady(bool ready) {
  constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1};
  constexpr float kTintSeconds = 0.3f;
  for (const Ref<Widget>& part : m_FreeCoinButton->GetAllInChildren<Widget>()) {
    TweenColor(part->node(), ready ? kWhite : kGrey, kTintSeconds);
  }
  // The tap area follows the colour, so a grey button does not take taps.
  boxColliderFreeCoin->enabled = ready;
}

void PlayerProfileiConScript::FreeCoinButtonOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kRvAd);
  PlayVideoAd();
}

void PlayerProfileiConScript::PlayVideoAd() {
  GoogleAdMobController::Instance()->ShowRewardedAd(Bind(&PlayerProfileiConScript::RewardAfterWatchAd));
}

// The label is set to the old balance before the reward is added, which gives FlyCoins a figure to
// count up from: with 250 coins the label holds 250 while 350 is stored. Since the coins are
// stored before the animation starts, cutting it short does not cost the player any.
void PlayerProfileiConScript::RewardAfterWatchAd() {
  constexpr int kReward = 100;
  lbl_Coins->CountTo(PlayerProfile::Coins(), 0);
  PlayerProfile::SetCoins(PlayerProfile::Coins() + kReward);
  StartRoutine(AwaitVideo());
  StartRoutine(FlyCoins());
  GoogleAdMobController::Instance()->LoadRewardedAd();
}

Routine PlayerProfileiConScript::FlyCoins() {
  constexpr int kCoins = 10;
  // In seconds.
  constexpr float kPause = 1, kFirstFlight = 0.4f, kEachLonger = 0.15f, kLinger = 0.05f;
  constexpr float kBeforeCounting = 0.5f, kCounting = 1.4f;

  co_await Seconds(kPause);
  // All ten coins set out together and differ only in flight time: the first takes 0.4 seconds,
  // the last 0.4 + 0.15 * 9 = 1.75. Counting begins 0.5 seconds after they set out and lasts 1.4,
  // so it ends at 1.9, just after the last coin lands.
  for (int i = 0; i < kCoins; ++i) {
    const Node coin = hud_Coin->Instantiate(pfb_Coin);
    const float flight = kFirstFlight + kEachLonger * i;
    coin->SetWorldPosition(m_FreeCoin->WorldPosition());
    TweenPosition(coin, {1, 1}, flight);
    coin->Destroy(flight + kLinger);
  }
  co_await Seconds(kBeforeCounting);
  // The balance is read again after the waits, so a change made in the meantime is counted in.
  lbl_Coins->CountTo(PlayerProfile::Coins(), kCounting);
}

}  // namespace quillory
