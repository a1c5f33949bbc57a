// The rules pages: a card with a picture for every topic. Both are hidden at first.
#pragma once

#include "menus/rules_script.h"

namespace quillory {

Ref<RulesScript> BuildRulesScreen(const Node& parent, Ref<MainMenuScript> menu);
Ref<PipquestRulesScript> BuildPipquestRules(const Node& parent, Ref<MainMenuScript> menu);

}  // namespace quillory
