// The launch component and the templates of the app-wide managers.
#pragma once

#include "engine/ref.h"

namespace quillory {

// Any scene may be the first that is opened, so every scene's builder calls this before it adds anything else.
void AddLaunch(const Node& scene);

}  // namespace quillory
