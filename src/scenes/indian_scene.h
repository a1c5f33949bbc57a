// The scene of Indian Ludo.
#pragma once

#include "engine/ref.h"

namespace quillory {

void BuildIndianScene(const Node& scene);

}  // namespace quillory
