// The panel that slides in during an online match to show the player's bet and what each place wins.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class ShowInfoScreen : public Component {
 public:
  // Where the panel waits, out of view.
  static constexpr Vec2 kAway{0, 100};

  Node MovingPanel;
  Ref<Label> lbl_EntryAmount, lbl_WinnerPosRewards;
  Node m_ReturnButton;
  Ref<SoundManager> soundManager;

  void ShowInfo();
  void ReturnButtonOnTap();
  void HideInfo();

 private:
  void OnStart() override;

  bool isTouchEnable = true;
};

}  // namespace quillory
