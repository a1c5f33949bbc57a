// The main menu's dialog that takes the code of a friend's room.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/text_input.h"

namespace quillory {

class EnterRoomIdScript : public Component {
 public:
  Ref<TextInput> m_RoomIdInput;
  Node m_PlayButton, m_CloseButton;
  Ref<SoundManager> soundManager;
  Ref<Label> lbl_Title, lbl_EnterCode, lbl_Okay;

  // `go` is the tapped object, or empty for a key.
  void PlayButtonOnTap(const Node& go);
  void CloseButtonOnTap(const Node& go);
  void MyOnSubmit() { PlayButtonOnTap(nullptr); }

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace quillory
