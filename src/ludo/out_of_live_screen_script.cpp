/*
 * Words the notice and, on a tap of its button, leaves the room of an online match before the main
 * menu scene is loaded.
 */
#include "ludo/out_of_live_screen_script.h"

#include "base/script_localization.h"
#include "base/settings.h"
#include "online/network.h"

namespace quillory {

void OutOfLiveScreenScript::OnStart() {
  OnTap(m_OkButton, &OutOfLiveScreenScript::OkButtonOnTap);
  lbl_Header->SetText(ScriptLocalization::Get("Out of lives!"));
  lblMsg->SetText(ScriptLocalization::Get("Alert"));
  lblOk->SetText(ScriptLocalization::Get("Ok"));
}

void OutOfLiveScreenScript::OkButtonOnTap() {
  if (Settings::isOnLineMode()) Network::get().LeaveRoom();
  soundManager->PlayTap();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

}  // namespace quillory
