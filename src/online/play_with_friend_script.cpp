/*
 * Turns taps into the PlayerProfile flags that the lobby's FindRoom reads later, then either loads
 * the game scene or hands over to the screen for a room id.
 */
#include "online/play_with_friend_script.h"

#include "base/captions.h"
#include "base/etcetera.h"
#include "base/player_profile.h"
#include "engine/app.h"
#include "online/online_session.h"
#include "platform/system.h"

namespace quillory {

void PlayWithFriendScript::OnStart() {
  OnTap(m_CreatRoomButton, &PlayWithFriendScript::CreatRoomButtonOnTap);
  OnTap(m_JoinRoomButton, &PlayWithFriendScript::JoinRoomButtonOnTap);
  OnTap(m_CloseButton, &PlayWithFriendScript::CloseButtonOnTap);
  Localize(lbl_PlayWithFriend, "Play with friends");
  Localize(lbl_CreateRoom, "Create room");
  Localize(lbl_JoinRoom, "Join room");
}

void PlayWithFriendScript::CreatRoomButtonOnTap(const Node&) {
  // Checked first, so that a tap without internet changes no flag.
  if (!Service<System>().IsInternetReachable()) {
    return Etcetera::ShowAlert("No Internet ", "Please check internet connectivity!", "Ok");
  }
  PlayerProfile::IsFriendMode() = true;
  PlayerProfile::IsCreateRoom() = true;
  soundManager->PlayTap();
  // The load runs as this panel's routine and hiding the panel would end it, so unlike the join
  // path this one does not call Hide.
  OnlineSessionStart(*this, m_CreatRoomButton);
}

void PlayWithFriendScript::JoinRoomButtonOnTap(const Node&) {
  soundManager->PlayTap();
  PlayerProfile::IsCreateRoom() = false;
  m_EnterRoomIdScreen->Show();
  Hide();
}

void PlayWithFriendScript::CloseButtonOnTap(const Node& go) {
  if (go) soundManager->PlayTap();
  Hide();
}

}  // namespace quillory
