// The notice "Out of lives!", whose one button leads to the main menu.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class OutOfLiveScreenScript : public Component {
 public:
  Ref<Label> lbl_Header, lblMsg, lblOk;
  Node m_OkButton;
  Ref<SoundManager> soundManager;

  void OkButtonOnTap();

 private:
  void OnStart() override;
};

}  // namespace quillory
