// The steps that every way into online play shares.
#pragma once

#include "engine/component.h"

namespace quillory {

// Call with the room chosen in PlayerProfile. Switches the tapped `button` off, if there is one, so that it cannot
// start a second load, and loads the game scene by a routine of `caller`.
void OnlineSessionStart(Component& caller, const Node& button);

}  // namespace quillory
