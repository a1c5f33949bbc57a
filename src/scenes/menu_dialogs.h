// The screens that both the splash scene and the main menu have. All are hidden at first.
#pragma once

#include "menus/exit_screen_script.h"
#include "menus/select_language_script.h"

namespace quillory {

Ref<SelectLanguageScript> BuildLanguageScreen(const Node& parent);
Ref<ExitScreenScript> BuildExitPrompt(const Node& parent);
// Shown while an invite link is being followed; it takes every tap and key.
Node BuildInvitePanel(const Node& parent);

}  // namespace quillory
