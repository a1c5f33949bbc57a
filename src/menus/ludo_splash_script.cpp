/*
 * Sets up the music, the language screen and the buttons, and leaves for the main menu on a tap or
 * after an invite. An invite is a room id held by GameManager, and this screen only looks whether
 * there is one. The id stays in place, so the main menu finds it after the scene change.
 */
#include "menus/ludo_splash_script.h"

#include "app/game_analytics_manager.h"
#include "app/game_manager.h"
#include "base/captions.h"
#include "base/event_manager.h"
#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/input.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr const char* kFollowInvite = "InvokePlayButtonOnTap";
constexpr float kInviteSeconds = 1.5f;

}  // namespace

void LudoSplashScript::OnWake() {
  // A music object that already exists is kept, so coming back to this screen does not start a
  // second one.
  if (Loop_BG_Sound_Manager::Find() || !m_LoopBGSoundManager) return;
  object().Instantiate(m_LoopBGSoundManager)->SetName(Loop_BG_Sound_Manager::kObjectName);
}

void LudoSplashScript::OnEnable() { EventManager::OnDeepLink().Add(this, &LudoSplashScript::OnDeepLinkReceived); }

void LudoSplashScript::OnDisable() { EventManager::OnDeepLink().Remove(this); }

void LudoSplashScript::OnStart() {
  // The main menu skips its return interstitial while this is set.
  PlayerProfile::IsComingFromSplash() = true;
  m_LanguageScreen->Show();  // It hides itself again once a language has been chosen.
  OnTap(m_OKayButton, &LudoSplashScript::ClosedPrivacyContainer);
  Service<System>().KeepScreenAwake();
  OnTap(m_PlayButton, &LudoSplashScript::PlayButtonOnTap);
  if (const auto music = Loop_BG_Sound_Manager::Find(); music && Settings::get().isGameMusic()) music->PlayAudio();
  // Picks up an invite that arrived before this screen was listening.
  OnDeepLinkReceived();
}

void LudoSplashScript::OnFrame() {
  // The language screen ignores the back key. Otherwise the key closes the privacy text first, and
  // only without that does it open or close the exit prompt.
  if (!KeyPressed(Key::Back) || m_LanguageScreen->IsShown()) return;
  if (m_PrivacyContainer->IsShown()) {
    ClosedPrivacyContainer();
  } else {
    m_ExitScreen->SetActive(!m_ExitScreen->IsActive());
  }
}

void LudoSplashScript::PlayButtonOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kMainMenu);
  soundManager->PlayTap();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

void LudoSplashScript::OnDeepLinkReceived() {
  if (GameManager::Instance()->sDeepLinkRoomId.empty()) return;
  m_LanguageScreen->Hide();
  Deeplink_Panel_p1000->Show();
  LogInfo("[DeepLink] Splash");
  Invoke(kFollowInvite, kInviteSeconds, &LudoSplashScript::InvokePlayButtonOnTap);
}

void LudoSplashScript::InvokePlayButtonOnTap() {
  Deeplink_Panel_p1000->Hide();
  // Ends a call that is still waiting under this name, so that the scene is not loaded again.
  CancelInvoke(kFollowInvite);
  PlayButtonOnTap();
}

void PrivacyContainerScript::OnEnable() {
  Localize(lblPrivacyMsg,
           "Quillory, does not store any personal information and does not allow the sharing of this information");
  Localize(lblOkMsg, "Ok");
}

}  // namespace quillory
