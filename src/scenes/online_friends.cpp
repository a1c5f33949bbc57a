/*
 * Builds the two dialogs for playing with friends, one for entering a room's code and one for
 * choosing between creating and joining a room. Each gets its script on the dialog's root, with
 * the sound manager, buttons and labels stored in the script's fields. They are linked one way:
 * the friend panel holds the node of the code dialog, so that dialog has to exist first.
 */
#include "scenes/online_friends.h"

#include "scenes/theme.h"

namespace quillory {

Ref<EnterRoomIdScript> BuildRoomCodeDialog(const Node& parent, Ref<SoundManager> sounds) {
  const Dialog dialog = AddDialog(parent, "EnterRoomIdScreen", {880, 720}, Tone::Blue);
  const auto script = dialog.root->Add<EnterRoomIdScript>();
  script->soundManager = sounds;
  script->lbl_Title = dialog.title;
  script->m_CloseButton = AddCloseButton(dialog);
  // The title, the prompt and the play button's label get no text here; the script holds them all.
  script->lbl_EnterCode = AddLabel(dialog.panel, "Prompt", {0, 180}, {740, 140}, kBodyText);
  script->m_RoomIdInput = AddTextInput(dialog.panel, "RoomIdInput", {0, 10}, {720, 140});
  const Button play = AddButton(dialog.panel, "PlayButton", Tone::Green, {0, -210}, {460, 150}, "Icon_Play");
  script->m_PlayButton = play.root;
  script->lbl_Okay = play.label;
  return script;
}

Ref<PlayWithFriendScript> BuildFriendRoomPanel(const Node& parent, Ref<SoundManager> sounds, Node room_code_dialog) {
  const Dialog dialog = AddDialog(parent, "PlayWithFriendScreen", {880, 880}, Tone::Yellow);
  const auto script = dialog.root->Add<PlayWithFriendScript>();
  script->soundManager = sounds;
  // Kept as a plain node, since the panel has to do no more with the dialog than open it.
  script->m_EnterRoomIdScreen = room_code_dialog;
  script->lbl_PlayWithFriend = dialog.title;
  script->m_CloseButton = AddCloseButton(dialog);

  const Node friends = AddPanel(dialog.panel, "Friends", Surface::Well, {0, 195}, {680, 240}, 60)->node();
  AddSprite(friends, "UserIcon_03", {-190, -8});
  AddSprite(friends, "UserIcon_06", {190, -8});
  AddSprite(friends, "UserIcon_01", {}, {190, 190});

  // The two buttons are 160 tall and 210 apart, which leaves 50 between them. The label and root
  // of both go to the script, as their captions aren't set here.
  const Button create = AddButton(dialog.panel, "CreateRoomButton", Tone::Green, {0, -60}, {680, 160}, "Icon_Plus");
  script->m_CreatRoomButton = create.root;
  script->lbl_CreateRoom = create.label;
  const Button join = AddButton(dialog.panel, "JoinRoomButton", Tone::Blue, {0, -270}, {680, 160}, "Icon_Key");
  script->m_JoinRoomButton = join.root;
  script->lbl_JoinRoom = join.label;
  return script;
}

}  // namespace quillory
