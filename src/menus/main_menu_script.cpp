/*
 * Resets what the last game left behind, then sends the player to the screen or online session for
 * the chosen mode. Each way in sets the shared mode flags in Settings and PlayerProfile before the
 * next screen opens, because they keep their values from earlier games. OnStart ends with a look
 * for a waiting invite, and the deep link event runs the same method later. An invite shows its
 * panel for a moment and then joins the room without a tap.
 */
#include "menus/main_menu_script.h"

#include <fmt/format.h>

#include "app/game_analytics_manager.h"
#include "app/game_manager.h"
#include "app/google_ad_mob_controller.h"
#include "base/captions.h"
#include "base/etcetera.h"
#include "base/event_manager.h"
#include "base/player_profile.h"
#include "base/script_localization.h"
#include "base/settings.h"
#include "base/sound_switches.h"
#include "engine/text.h"
#include "menus/game_mode_script.h"
#include "menus/player_profile_icon_script.h"
#include "menus/rules_script.h"
#include "menus/select_language_script.h"
#include "menus/select_your_color_screen_script.h"
#include "online/network.h"
#include "online/online_session.h"
#include "online/payout.h"
#include "platform/config.h"
#include "platform/installation.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr const char* kJoinInvite = "InvokePlayWithButtonOnTap";
constexpr float kInviteSeconds = 1.5f;

bool IsInvitePending() { return !GameManager::Instance()->sDeepLinkRoomId.empty(); }

// Both lists are emptied together because their entries belong in pairs.
void ClearSeats() {
  Settings::get().arrOfPlayerName.clear();
  Settings::get().arrOfPlayers.clear();
}

}  // namespace

void MainMenuScript::OnEnable() { EventManager::OnDeepLink().Add(this, &MainMenuScript::OnDeepLinkReceived); }

void MainMenuScript::OnDisable() { EventManager::OnDeepLink().Remove(this); }

void MainMenuScript::OnStart() {
  Settings::get().ClearGameModes();
  PlayerProfile::IsFriendMode() = false;
  PlayerProfile::RoomCode().clear();
  // The room is left while the connection still stands.
  if (Network::get().InRoom()) Network::get().LeaveRoom();
  Network::get().Disconnect();  // Also ends an attempt to connect.
  BindButtons();
  StartSoundSwitches(m_SFXButton, m_MusicButton);
  // The flag is still needed by OnDeepLinkReceived below, so it is only read here.
  if (!PlayerProfile::IsComingFromSplash()) ShowReturnInterstitial();
  GoogleAdMobController::Instance()->HideBanners();
  SetLanguage();
  DisplayVersion();
  // Comes last, so that the room code and friend mode of an invite are not wiped by the resets
  // above.
  OnDeepLinkReceived();
}

void MainMenuScript::BindButtons() {
  OnTap(m_PlayWithComp, &MainMenuScript::m_PlayWithCompOnTap);
  OnTap(m_PlayWithLocalMul, &MainMenuScript::PlayWithLocalMulOnTap);
  OnTap(m_Pipquest_Mode, &MainMenuScript::PipquestButtonTap);
  OnTap(m_OnLineButton, &MainMenuScript::OnLineButtonTap);
  OnTap(m_PlayWithFriendsButton, &MainMenuScript::PlayWithFriendsButtonOnTap);
  OnTap(m_RulesButton, &MainMenuScript::RulesButtonOnTap);
  OnTap(m_LanguageButton, &MainMenuScript::LanguageButtonOnTap);
  OnTap(m_SettingsButton, &MainMenuScript::SettingsButtonOnTap);
  OnTap(m_SettingsCloseButton, &MainMenuScript::SettingsCloseButtonOnTap);
  OnTap(m_SFXButton, &MainMenuScript::SFXButtonOnTap);
  OnTap(m_MusicButton, &MainMenuScript::MusicButtonOnTap);
  OnTap(m_RateUs, &MainMenuScript::RateUsOnTap);
}

// A finished game has had its advert on the result screen, and an invited player is in a hurry.
void MainMenuScript::ShowReturnInterstitial() {
  Settings& settings = Settings::get();
  // The exchange stands first so that the flag is cleared even when an invite is pending. It
  // spares the player one advert, and the next return counts again.
  if (std::exchange(settings.isComeToHomeByGameOver, false) || IsInvitePending()) return;
  if (GoogleAdMobController::Instance()->ShowOrRequestInterstitial()) settings.isShowVeryFristTimeAd = true;
  settings.AdvanceAdShowCounter();
  ++settings.iAdShowCounterOnMainMemu;
}

void MainMenuScript::SetLanguage() {
  Localize(lbl_menu, "Menu");
  Localize(lbl_Rules, "Rules");
  Localize(lbl_RateUs, "Rate");
  Localize(lbl_Computer, "Computer");
  Localize(lbl_LocalMultiplayer, "Local multiplayer");
  Localize(lbl_OnlineGame, "Online game");
  Localize(lbl_PlayWithFriends, "Play with friends");
  Localize(lbl_Language, "Language");
  Localize(lbl_FreeCoins, "Free 100 Coins");
}

void MainMenuScript::DisplayVersion() {
  // Version 1.2 with code 34 would read "1.2(34)".
  lbl_Version->SetText(fmt::format("{}({})", AppVersion(), GetAndroidVersionCode()));
}

int MainMenuScript::GetAndroidVersionCode() { return AppVersionCode(); }

void MainMenuScript::OnDeepLinkReceived() {
  // A pending invite goes before the Pipquest screen. That one opens by itself only for a player
  // with a profile who comes from the splash screen, and only while its count lasts: a count of 2
  // opens it now and leaves 1. Clearing the splash flag keeps it from opening again on the next
  // link.
  if (IsInvitePending()) {
    Deeplink_Panel_p1000->Show();
    LogInfo("[DeepLink] MainMenu");
    Invoke(kJoinInvite, kInviteSeconds, &MainMenuScript::InvokePlayWithButtonOnTap);
  } else if (PlayerProfile::isProfileInit() && PlayerProfile::IsComingFromSplash() &&
             PlayerProfile::pipquestScreenShowCount() > 0) {
    // A link without a room can come at any time, and must not clear the seats of a game that is being set up.
    if (Pipquest_Mode_Screen->IsShown() || m_LoadingScreen->IsShown()) return;
    PipquestButtonTap();
    PlayerProfile::SetPipquestScreenShowCount(PlayerProfile::pipquestScreenShowCount() - 1);
    PlayerProfile::IsComingFromSplash() = false;
  }
}

void MainMenuScript::InvokePlayWithButtonOnTap() {
  Deeplink_Panel_p1000->Hide();
  CancelInvoke(kJoinInvite);
  // Taking the id out of GameManager means that this invite is followed once. Without the
  // exchange, the next start of the menu would find it again.
  PlayerProfile::RoomCode() = UpperCase(std::exchange(GameManager::Instance()->sDeepLinkRoomId, ""));
  PlayerProfile::IsFriendMode() = true;
  if (!Service<System>().IsInternetReachable()) {
    return Etcetera::ShowAlert(ScriptLocalization::Get("No Internet"),
                               ScriptLocalization::Get("Please check internet connectivity!"),
                               ScriptLocalization::Get("Ok"));
  }
  // The player joins a room that exists and does not open a new one.
  PlayerProfile::IsCreateRoom() = false;
  m_LoadingScreen->Show();  // Keeps a tap or the back key from hiding this menu, which would end the load.
  OnlineSessionStart(*this, nullptr);
}

void MainMenuScript::m_PlayWithCompOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPlayWithAi);
  Settings::isOnLineMode() = false;
  Settings::get().IsPipquestMode = false;
  soundManager->PlayTap();
  // Seats of an earlier game would otherwise still be listed when the colour is chosen.
  ClearSeats();
  selectYourColorScreenScript->Show();
  Hide();
}

void MainMenuScript::PlayWithLocalMulOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPlayWithPlayer);
  Settings::isOnLineMode() = false;
  Settings::get().IsAiMode = false;
  soundManager->PlayTap();
  // The seats need no clearing here, because GameModeScript empties both lists when it starts a
  // game.
  gameModeScript->Show();
  Hide();
}

// Also called by OnDeepLinkReceived, so the event and the tap sound come with an automatic opening
// too. The menu stays shown behind the screen.
void MainMenuScript::PipquestButtonTap() {
  Settings::isOnLineMode() = false;
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPipquestScreen);
  soundManager->PlayTap();
  ClearSeats();
  Pipquest_Mode_Screen->Show();
}

// Shows the reason itself when it refuses, so callers just return. The connection is checked
// first, and a player without one hears nothing about coins. A balance of exactly kBetStep is
// enough.
bool MainMenuScript::MayPlayOnline() {
  if (!Service<System>().IsInternetReachable()) {
    Etcetera::ShowAlert("No Internet ", "Please check internet connectivity!", "Ok");
    return false;
  }
  if (PlayerProfile::Coins() < kBetStep) {
    // Confirming this alert leads straight to the free coins.
    Etcetera::ShowOkAlert("Alert", "Not enough coins.\nEarn coins by watching video.", *this,
                          [this] { playerProfileiConScript->FreeCoinButtonOnTap(); });
    return false;
  }
  return true;
}

void MainMenuScript::OnLineButtonTap(Node go) {
  // Logged before the check, so the event counts taps and not games begun.
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPlayPvpWorld);
  if (!MayPlayOnline()) return;
  // An invite that failed for want of a connection leaves friend mode on, and this game is with
  // strangers.
  PlayerProfile::IsFriendMode() = false;
  m_LoadingScreen->Show();
  soundManager->PlayTap();
  // The tapped node goes along, while an invite, which has none, passes nullptr.
  OnlineSessionStart(*this, go);
}

void MainMenuScript::PlayWithFriendsButtonOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPlayPvpFriend);
  if (!MayPlayOnline()) return;
  m_PlayWithFriendScreen->Show();
  soundManager->PlayTap();
}

void MainMenuScript::RulesButtonOnTap() {
  soundManager->PlayTap();
  // The object is shown before its screen is filled, the same order that the name keyboard asks
  // for.
  rulesScript->Show();
  rulesScript->ShowRulesScreen();
}

void MainMenuScript::LanguageButtonOnTap() {
  selectLanguageScript->Show();
  selectLanguageScript->actionCall = Bind(&MainMenuScript::UpdateLaguage);
}

void MainMenuScript::SettingsButtonOnTap() {
  soundManager->PlayTap();
  m_SettingsScreen->Show();
}

void MainMenuScript::SettingsCloseButtonOnTap() {
  soundManager->PlayTap();
  m_SettingsScreen->Hide();
}

void MainMenuScript::SFXButtonOnTap() { FlipSoundSwitch(m_SFXButton, *soundManager); }

void MainMenuScript::MusicButtonOnTap() { FlipMusicSwitch(m_MusicButton, *soundManager); }

void MainMenuScript::RateUsOnTap() {
  soundManager->PlayTap();
  RateUs();
}

// The address comes from the configuration, so it can change without touching this method.
void MainMenuScript::RateUs() { Service<System>().OpenLink(Service<Config>().String("storeLink")); }

// Turns online mode off and loads a rewarded advert ahead of its use.
void MainMenuScript::PrepareOfflinePlay() {
  Settings::isOnLineMode() = false;
  GoogleAdMobController::Instance()->LoadRewardedAd();
}

}  // namespace quillory
