/*
 * Offers the avatars in a grid that is built once, and closes through CloseButtonOnTap both on a
 * choice and on the button. The callback therefore gets true either way and can't tell the two
 * apart. A tapped cell has already stored its index when OnTapCallBack runs, so whoever the
 * callback tells can read the new avatar from the profile.
 */
#include "menus/avatar_screen_script.h"

#include "app/google_ad_mob_controller.h"
#include "base/captions.h"
#include "menus/avatar_cell.h"
#include "menus/picture_catalogues.h"

namespace quillory {

void AvatarScreenScript::OnStart() {
  OnTap(m_CloseButton, &AvatarScreenScript::CloseButtonOnTap);
  if (listAvatars.empty()) DisplayAvatars();
  Localize(Title, "Select avatar");
  Localize(lblBack, "Back");
}

void AvatarScreenScript::DisplayAvatars() {
  m_Grid->cellSize = {kCellSide, kCellSide};
  for (const auto& avatar : AvatarManager::AllVisibleAvatars()) {
    const Node cell = m_Grid->node()->Instantiate(prfb_AvatarItem);
    cell->Get<AvatarItemScript>()->UpdateUI(kCellSide, avatar->Image(), Bind(&AvatarScreenScript::OnTapCallBack));
    listAvatars.push_back(cell);
  }
  m_Grid->Reposition();
  m_ScrollView_l3->SetContentHeight(m_Grid->Extent().y);
}

void AvatarScreenScript::OnTapCallBack(Node go) {
  AvatarCell::MarkOnly(listAvatars, go);
  CloseButtonOnTap();
}

void AvatarScreenScript::CloseButtonOnTap() {
  soundManager->PlayTap();
  if (_CallBAck) _CallBAck(true);
  Hide();
  GoogleAdMobController::Instance()->ShowOrRequestInterstitial();
}

}  // namespace quillory
