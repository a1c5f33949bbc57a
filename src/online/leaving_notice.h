// A notice whose one button leaves the room and leads to the main menu.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class LeavingNotice : public Component {
 public:
  Ref<Label> lbl_Header, lblMsg, lblOk;
  Node m_OkButton;
  Ref<SoundManager> soundManager;

  void OkButtonOnTap();

 protected:
  LeavingNotice(const char* header_term, const char* message_term)
      : header_term_(header_term), message_term_(message_term) {}

 private:
  void OnStart() override;

  const char* header_term_;
  const char* message_term_;
};

class DisconnectedScript : public LeavingNotice {
 public:
  DisconnectedScript() : LeavingNotice("Alert", "Disconnet from server") {}
};

class OutOfLiveScreenScript : public LeavingNotice {
 public:
  OutOfLiveScreenScript() : LeavingNotice("Out of lives!", "Alert") {}
};

}  // namespace quillory
