// The screens on which an offline game is set up. All are hidden at first; `menu` must have its loading screen.
#pragma once

#include "menus/game_mode_script.h"
#include "menus/key_board_creen.h"
#include "menus/main_menu_script.h"
#include "menus/pipquest_select_mode_screen_script.h"
#include "menus/select_your_color_screen_script.h"

namespace quillory {

Ref<SelectYourColorScreenScript> BuildComputerSetup(const Node& parent, Ref<MainMenuScript> menu);
// With its keyboard.
Ref<GameModeScript> BuildLocalSetup(const Node& parent, Ref<MainMenuScript> menu);
// With its rules page.
Ref<PipquestSelectModeScreenScript> BuildPipquestSetup(const Node& parent, Ref<MainMenuScript> menu);

}  // namespace quillory
