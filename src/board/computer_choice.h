// Which token the computer moves.
#pragma once

#include <vector>

#include "engine/random.h"

namespace quillory {

// What a move is good for. A move counts for the first of these that it is.
enum class MoveClass { Capture, Open, SafeLanding, ReachEnd, Endangered, None };

// The index of the chosen move, among at least one.
int ChooseMove(const std::vector<MoveClass>& moves, Random& random);

}  // namespace quillory
