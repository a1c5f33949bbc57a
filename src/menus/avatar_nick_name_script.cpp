/*
 * Builds the avatar cells once, picks the first for the player, and saves the profile only when
 * the name passes NameComplaint. The avatar index takes another path: it is stored on each tap,
 * before Done.
 */
#include "menus/avatar_nick_name_script.h"

#include "base/captions.h"
#include "base/etcetera.h"
#include "base/player_profile.h"
#include "base/script_localization.h"
#include "menus/avatar_cell.h"
#include "menus/picture_catalogues.h"
#include "menus/profile_name.h"

namespace quillory {

void AvatarNickNameScript::OnStart() {
  OnTap(m_CloseButton, &AvatarNickNameScript::CloseButtonOnTap);
  m_PlayerInput->onSubmit = Bind(&AvatarNickNameScript::CloseButtonOnTap);
  m_PlayerInput->SetValue("");
  Localize(m_PlayerInput->placeholder, "Enter your name");
  if (listAvatars.empty()) DisplayAvatars();
  Localize(Title, "Name");
  Localize(YourName, "Enter your name");
  Localize(ChooseAvatar, "Choose your avatar");
  Localize(lbl_Done, "Done");
}

void AvatarNickNameScript::DisplayAvatars() {
  const auto avatars = AvatarManager::AllVisibleAvatarsNoFB();
  for (const auto& avatar : avatars) {
    const Node cell = m_Grid->node()->Instantiate(prfb_AvatarItem);
    cell->Get<AvatarNickNameItemScript>()->UpdateUI(avatar->Image(), Bind(&AvatarNickNameScript::OnTapCallBack));
    listAvatars.push_back(cell);
  }
  m_Grid->Reposition();
  m_ScrollView_l3->SetContentHeight(m_Grid->Extent().y);
  // With no avatars there is no front() to read and no cell to mark.
  if (avatars.empty()) return;
  // MarkSoon only plays the tap sound and moves the mark, so the index of the first avatar is
  // stored here, as a tap on its cell would do.
  PlayerProfile::SetAvatarIndex(AvatarIndexOf(avatars.front()->Image()).value());
  StartRoutine(MarkSoon(listAvatars.front()));
}

Routine AvatarNickNameScript::MarkSoon(Node cell) {
  constexpr float kDelaySeconds = 0.01f;
  co_await Seconds(kDelaySeconds);
  OnTapCallBack(cell);
}

void AvatarNickNameScript::OnTapCallBack(Node go) {
  soundManager->PlayTap();
  AvatarCell::MarkOnly(listAvatars, go);
}

void AvatarNickNameScript::CloseButtonOnTap() {
  soundManager->PlayTap();
  const std::string& value = m_PlayerInput->value();
  // An empty complaint means that the name will do. Any other is the key of the alert's text, and
  // the screen stays open with no name stored.
  if (const std::string_view complaint = NameComplaint(value); !complaint.empty()) {
    return Etcetera::ShowAlert(ScriptLocalization::Get("Alert"), ScriptLocalization::Get(complaint),
                               ScriptLocalization::Get("Ok"));
  }
  PlayerProfile::SetPlayerName(value);
  PlayerProfile::SetIsProfileInit(true);
  if (_CallBAck) _CallBAck(true);
  Hide();
}

}  // namespace quillory
