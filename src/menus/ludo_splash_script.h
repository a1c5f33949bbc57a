// The start screen: it starts the music, offers the language screen and leads on to the main menu.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class LudoSplashScript : public Component {
 public:
  Template m_LoopBGSoundManager;
  Node m_LanguageScreen;
  Node m_PrivacyContainer;
  Node m_OKayButton;
  Node m_ExitScreen;
  Node m_PlayButton;
  Node Deeplink_Panel_p1000;
  Ref<SoundManager> soundManager;

  void PlayButtonOnTap();
  void ClosedPrivacyContainer() { m_PrivacyContainer->Hide(); }
  // Passes an invite on to the main menu, which joins the room.
  void OnDeepLinkReceived();
  void InvokePlayButtonOnTap();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
};

class PrivacyContainerScript : public Component {
 public:
  Ref<Label> lblPrivacyMsg;
  Ref<Label> lblOkMsg;

 private:
  void OnEnable() override;
};

}  // namespace quillory
