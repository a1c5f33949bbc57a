/*
 * Shows the chosen board's artwork and background at the start, and the next background after each
 * tap.
 */
#include "snakes/sl_manage_bg_script.h"

#include "base/settings.h"

namespace quillory {

void SL_ManageBGScript::OnStart() {
  ShowBackground();
  OnTap(m_ChanegBgButton, &SL_ManageBGScript::ChanegBgButtonOnTap);
  for (const Node& artwork : arrSet) artwork->Hide();
  arrSet.at(Settings::get().iTypeOFSLIndex)->Show();
}

void SL_ManageBGScript::ChanegBgButtonOnTap() {
  Settings::get().AdvanceSnakesBackground();
  ShowBackground();
}

void SL_ManageBGScript::ShowBackground() {
  const int index = Settings::get().iTextureBgindex;
  textureBg->SetSprite(arrTextureBg.at(index));
  // The icon is one ahead and wraps round: of two backgrounds, index 1 shows icon 0.
  BgIcon->SetSprite(arrBgName[(index + 1) % arrBgName.size()]);
}

}  // namespace quillory
