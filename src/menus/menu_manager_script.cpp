/*
 * Puts the menu scene in its starting state, then watches the back key on each frame. A press acts
 * on one screen at most, in many cases through that screen's own close handler, so what its button
 * does, such as stopping the rules page's timers, happens for the key too.
 */
#include "menus/menu_manager_script.h"

#include "app/google_ad_mob_controller.h"
#include "engine/input.h"
#include "menus/exit_screen_script.h"
#include "menus/game_mode_script.h"
#include "menus/key_board_creen.h"
#include "menus/main_menu_script.h"
#include "menus/rules_script.h"
#include "menus/select_language_script.h"
#include "menus/select_your_color_screen_script.h"
#include "online/enter_room_id_script.h"
#include "online/play_with_friend_script.h"

namespace quillory {

void MenuManagerScript::OnStart() {
  App::Current().SetTimeScale(Constants::MenuUISpeed);
  mainMenuScript->Show();
  gameModeScript->Hide();
  selectYourColorScreenScript->Hide();
  exitScreenScript->Hide();
  if (const auto ads = GoogleAdMobController::Instance(); !ads->isRewardedAdLoad()) ads->LoadRewardedAd();
}

void MenuManagerScript::OnFrame() {
  if (KeyPressed(Key::Back) && !m_LoadingScreen->IsShown()) GoBack();
}

// The first match ends the call, so the order of the tests is the order of priority. The main menu
// comes last: if it were showing beneath another screen, an earlier test would hide it and bring
// up the exit screen instead of closing the one on top.
void MenuManagerScript::GoBack() {
  if (rulesScript->IsShown()) return rulesScript->CloseButtonOnTap();
  if (enterRoomIdScript->IsShown()) return enterRoomIdScript->CloseButtonOnTap(nullptr);
  if (playWithFriendScript->IsShown()) return playWithFriendScript->CloseButtonOnTap(nullptr);
  if (selectLanguageScript->IsShown()) return selectLanguageScript->Hide();
  if (selectYourColorScreenScript->IsShown()) return selectYourColorScreenScript->CloseButtonOnTap(nullptr);
  if (exitScreenScript->IsShown()) return exitScreenScript->NoButtonOnTap();
  if (keyBoardCreen->IsShown()) return keyBoardCreen->ClosedButtomTap();
  if (gameModeScript->IsShown()) return gameModeScript->BackButtonOnTap();
  if (mainMenuScript->IsShown()) {
    mainMenuScript->Hide();
    exitScreenScript->Show();
  }
}

}  // namespace quillory
