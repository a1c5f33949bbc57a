/*
 * Edits the profile in place but leaves the saving to the badge: a new name goes through the
 * badge's UpdateName, which stores it, and an avatar change is passed on so that both pictures are
 * redrawn.
 */
#include "menus/player_profile_script.h"

#include "base/player_profile.h"
#include "menus/avatar_cell.h"
#include "menus/avatar_screen_script.h"
#include "menus/player_profile_icon_script.h"
#include "menus/profile_name.h"

namespace quillory {

void PlayerProfileScript::OnEnable() {
  lbl_PlayerName->SetText(PlayerProfile::PlayerName());
  ToggleChangeButton(true);
  // Filled at each opening, so text left over from an abandoned edit is dropped.
  InputName->SetValue(PlayerProfile::PlayerName());
  UpdateAvtar(false);
}

void PlayerProfileScript::OnStart() {
  OnTap(m_CloseButton, &PlayerProfileScript::CloseButtonOnTap);
  OnTap(m_PlayerEditButton, &PlayerProfileScript::PlayerIconOnTap);
  OnTap(m_EditNameButton, &PlayerProfileScript::EditNameButtonOnTap);
  InputName->onSubmit = Bind(&PlayerProfileScript::EditNameButtonOnTap);
  // The picker holds one callback. If the badge uses the same picker, this replaces its callback,
  // and UpdateAvtar keeps the badge current by calling it.
  avatarScreenScript->_CallBAck = Bind(&PlayerProfileScript::UpdateAvtar);
}

void PlayerProfileScript::ToggleChangeButton(bool isChange) {
  lbl_PlayerName->SetActive(isChange);
  InputName->SetActive(!isChange);
  InputName->SetFocused(!isChange);
  lbl_EditName->SetText(isChange ? "Edit" : "Ok");
}

// Serves the button and the input's submit alike. With the input hidden it opens the editor; with
// it shown it tries to save. A name that is too short, empty or unchanged leaves the editor open.
void PlayerProfileScript::EditNameButtonOnTap() {
  soundManager->PlayTap();
  if (!InputName->IsShown()) return ToggleChangeButton(false);
  const std::string& value = InputName->value();
  if (!NameComplaint(value).empty() || value == PlayerProfile::PlayerName()) return;
  ToggleChangeButton(true);
  UpdateName(value);
}

void PlayerProfileScript::UpdateName(const std::string& name) {
  playerProfileiConScript->UpdateName(name);
  lbl_PlayerName->SetText(name);
}

void PlayerProfileScript::UpdateAvtar(bool bV) {
  ShowPlayerAvatar(m_PlayerIcon);
  playerProfileiConScript->UpdateAvtar(bV);
}

void PlayerProfileScript::PlayerIconOnTap() {
  soundManager->PlayTap();
  avatarScreenScript->Show();
}

void PlayerProfileScript::CloseButtonOnTap() {
  soundManager->PlayTap();
  Hide();
}

}  // namespace quillory
