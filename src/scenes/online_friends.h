// The main menu's two dialogs for playing with friends. Both are hidden at first.
#pragma once

#include "online/enter_room_id_script.h"
#include "online/play_with_friend_script.h"

namespace quillory {

Ref<EnterRoomIdScript> BuildRoomCodeDialog(const Node& parent, Ref<SoundManager> sounds);
// Its Join button opens `room_code_dialog`.
Ref<PlayWithFriendScript> BuildFriendRoomPanel(const Node& parent, Ref<SoundManager> sounds, Node room_code_dialog);

}  // namespace quillory
