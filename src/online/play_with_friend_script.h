// The main menu's panel that offers to create a friend room or to join one.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"

namespace quillory {

class PlayWithFriendScript : public Component {
 public:
  Node m_CreatRoomButton, m_JoinRoomButton, m_CloseButton;
  Node m_EnterRoomIdScreen;
  Ref<SoundManager> soundManager;
  Ref<Label> lbl_PlayWithFriend, lbl_CreateRoom, lbl_JoinRoom;

  // `go` is the tapped object, or empty for a key.
  void CreatRoomButtonOnTap(const Node& go);
  void JoinRoomButtonOnTap(const Node& go);
  void CloseButtonOnTap(const Node& go);

 private:
  void OnStart() override;
};

}  // namespace quillory
