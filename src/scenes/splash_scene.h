// The first scene.
#pragma once

#include "engine/ref.h"

namespace quillory {

void BuildSplashScene(const Node& scene);

}  // namespace quillory
