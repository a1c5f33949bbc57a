// The scene of Snakes and Ladders.
#pragma once

#include "engine/ref.h"

namespace quillory {

void BuildSnakesScene(const Node& scene);

}  // namespace quillory
