// A notice that the connection is gone, with a button that leads back to the main menu.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class DisconnectedScript : public Component {
 public:
  Ref<Label> lblAlert, lblMsg, lblOk;
  Node m_OkButton;
  Ref<SoundManager> soundManager;

  void OkButtonOnTap();

 private:
  void OnStart() override;
};

}  // namespace quillory
