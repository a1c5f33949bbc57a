// Scene "MainMenu": the menu itself, named "Home", and every screen that it opens.
#pragma once

#include "engine/ref.h"

namespace quillory {

void BuildMainMenuScene(const Node& scene);

}  // namespace quillory
