// The hub of the app. It clears what the last game left behind and opens every way into a new one.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class GameModeScript;
class PlayerProfileiConScript;
class RulesScript;
class SelectLanguageScript;
class SelectYourColorScreenScript;

class MainMenuScript : public Component {
 public:
  Node m_PlayWithComp;
  Node m_PlayWithLocalMul;
  Node m_OnLineButton;
  Node m_PlayWithFriendsButton;
  Node m_Pipquest_Mode;
  Node m_RulesButton;
  Node m_LanguageButton;
  Node m_SettingsButton;
  Node m_SettingsCloseButton;
  Node m_SFXButton;
  Node m_MusicButton;
  Node m_RateUs;

  Node m_SettingsScreen;
  Node Deeplink_Panel_p1000;
  Node m_PlayWithFriendScreen;
  Node m_LoadingScreen;
  Node Pipquest_Mode_Screen;

  Ref<SelectYourColorScreenScript> selectYourColorScreenScript;
  Ref<GameModeScript> gameModeScript;
  Ref<RulesScript> rulesScript;
  Ref<SelectLanguageScript> selectLanguageScript;
  Ref<PlayerProfileiConScript> playerProfileiConScript;
  Ref<SoundManager> soundManager;

  Ref<Label> lbl_menu;
  Ref<Label> lbl_Rules;
  Ref<Label> lbl_RateUs;
  Ref<Label> lbl_Computer;
  Ref<Label> lbl_LocalMultiplayer;
  Ref<Label> lbl_OnlineGame;
  Ref<Label> lbl_PlayWithFriends;
  Ref<Label> lbl_Language;
  Ref<Label> lbl_FreeCoins;
  Ref<Label> lbl_Version;

  void SetLanguage();
  void DisplayVersion();
  static int GetAndroidVersionCode();
  // Follows a pending invite; without one, introduces Pipquest in the first few runs.
  void OnDeepLinkReceived();
  // Joins the room of the pending invite.
  void InvokePlayWithButtonOnTap();
  // Opens the app's page in the store.
  static void RateUs();
  // Leaves online mode and has a rewarded video made ready.
  static void PrepareOfflinePlay();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void BindButtons();
  void ShowReturnInterstitial();
  // Says why not, when the player cannot.
  bool MayPlayOnline();

  void m_PlayWithCompOnTap();
  void PlayWithLocalMulOnTap();
  void PipquestButtonTap();
  void OnLineButtonTap(Node go);
  void PlayWithFriendsButtonOnTap();
  void RulesButtonOnTap();
  void LanguageButtonOnTap();
  void UpdateLaguage(bool /*confirmed*/) { SetLanguage(); }
  void SettingsButtonOnTap();
  void SettingsCloseButtonOnTap();
  void SFXButtonOnTap();
  void MusicButtonOnTap();
  void RateUsOnTap();
};

}  // namespace quillory
