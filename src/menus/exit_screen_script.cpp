/*
 * Requests an interstitial whenever the prompt is enabled, then either quits the app or hides
 * itself again. The buttons are bound once in OnStart, while the advert belongs to OnEnable and so
 * comes with each showing.
 */
#include "menus/exit_screen_script.h"

#include "app/google_ad_mob_controller.h"
#include "base/captions.h"
#include "menus/main_menu_script.h"

namespace quillory {

void ExitScreenScript::OnEnable() { GoogleAdMobController::Instance()->ShowOrRequestInterstitial(); }

void ExitScreenScript::OnStart() {
  OnTap(m_YesButton, &ExitScreenScript::YesButtonOnTap);
  OnTap(m_NoButton, &ExitScreenScript::NoButtonOnTap);
  if (lbl_Msg) Localize(lbl_Msg, "Do you want to quit game?");
  if (lbl_Yes) Localize(lbl_Yes, "Yes");
  if (lbl_No) Localize(lbl_No, "No");
  Localize(lbl_Exit, "Exit");
}

void ExitScreenScript::YesButtonOnTap() {
  soundManager->PlayTap();
  App::Current().Quit();
}

void ExitScreenScript::NoButtonOnTap() {
  soundManager->PlayTap();
  Hide();
  if (mainMenuScript) mainMenuScript->Show();
}

}  // namespace quillory
