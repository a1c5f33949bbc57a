// The scene of classic Ludo, Pipquest and online matches.
#pragma once

#include "engine/ref.h"

namespace quillory {

void BuildLudoScene(const Node& scene);

}  // namespace quillory
