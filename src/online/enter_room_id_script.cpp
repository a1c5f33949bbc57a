/*
 * Takes a room code and starts an online session with it. Enabling the dialog clears the field and
 * sets its texts, while starting binds the buttons and the field's submit, which shares the play
 * button's handler. That handler checks the code and leaves it in PlayerProfile, with the flags
 * for a friend's room, before the session starts.
 */
#include "online/enter_room_id_script.h"

#include "base/etcetera.h"
#include "base/player_profile.h"
#include "base/script_localization.h"
#include "engine/app.h"
#include "engine/text.h"
#include "online/online_session.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr int kShortestCode = 5;  // Characters.

void ShowTranslatedAlert(const char* title, const char* message) {
  Etcetera::ShowAlert(ScriptLocalization::Get(title), ScriptLocalization::Get(message), ScriptLocalization::Get("Ok"));
}

}  // namespace

void EnterRoomIdScript::OnEnable() {
  m_RoomIdInput->SetValue("");
  m_RoomIdInput->SetPlaceholder(ScriptLocalization::Get("Tap to enter room code"));
  lbl_Title->SetText(ScriptLocalization::Get("Join room"));
  lbl_EnterCode->SetText(ScriptLocalization::Get("Please enter 5 digits room code"));
  lbl_Okay->SetText(ScriptLocalization::Get("Play"));
}

void EnterRoomIdScript::OnStart() {
  OnTap(m_PlayButton, &EnterRoomIdScript::PlayButtonOnTap);
  OnTap(m_CloseButton, &EnterRoomIdScript::CloseButtonOnTap);
  m_RoomIdInput->onSubmit = Bind(&EnterRoomIdScript::MyOnSubmit);
}

void EnterRoomIdScript::PlayButtonOnTap(const Node&) {
  soundManager->PlayTap();
  const std::string& code = m_RoomIdInput->value();
  if (code.empty()) return ShowTranslatedAlert("Alert", "Please enter a Rooom Code!");
  // A minimum only: 4 characters are turned away, 5 or more go on.
  if (CharacterCount(code) < kShortestCode) return ShowTranslatedAlert("Alert", "Room code must be 10 Digits!");

  // Written before the reachability test, so the code and friend mode stay set when that test
  // stops here.
  PlayerProfile::RoomCode() = UpperCase(code);
  PlayerProfile::IsFriendMode() = true;
  if (!Service<System>().IsInternetReachable()) {
    return ShowTranslatedAlert("No Internet", "Please check internet connectivity!");
  }
  PlayerProfile::IsCreateRoom() = false;
  OnlineSessionStart(*this, m_PlayButton);
}

void EnterRoomIdScript::CloseButtonOnTap(const Node& go) {
  // A key passes an empty node, so it closes the dialog without the tap sound.
  if (go) soundManager->PlayTap();
  Hide();
}

}  // namespace quillory
