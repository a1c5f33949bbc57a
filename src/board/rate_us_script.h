// Asks the player to rate the game: after the first result, then after three more, then after every five.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class RateUsScript : public Component {
 public:
  Ref<Label> lbl_Header, lbl_EnjoyOver, lbl_RateUs;
  Ref<SoundManager> soundManager;
  Node m_RateUsScreenContainer;
  Node m_RateUsButton, m_CloseButton;
  bool isShow = false;  // Runs ShowRateUs in the next frame.

  // Counts one result, and shows the prompt if its turn has come.
  void ShowRateUs();

 private:
  void OnStart() override;
  void OnFrame() override;

  void RateUsButtonOnTap();
  void CloseButtonOnTap();
};

}  // namespace quillory
