// The prompt that asks before the app quits.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class MainMenuScript;

class ExitScreenScript : public Component {
 public:
  Ref<SoundManager> soundManager;
  Ref<MainMenuScript> mainMenuScript;  // Unset on the splash screen.
  Node m_YesButton;
  Node m_NoButton;
  Ref<Label> lbl_Exit;
  // These three may be unset.
  Ref<Label> lbl_Msg;
  Ref<Label> lbl_Yes;
  Ref<Label> lbl_No;

  void YesButtonOnTap();
  void NoButtonOnTap();

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace quillory
