// The throws of Indian Ludo: 1, 2, 3, 4 or 8 from a fixed table, with a lean towards captures.
#pragma once

#include <vector>

#include "engine/random.h"

namespace quillory {

// The lean never reaches as far as an 8.
inline constexpr int kFarthestHelpedCapture = 4;

// `capture_distances` are the throws with which the seat would capture.
int DrawFromThrowTable(const std::vector<int>& capture_distances, Random& random);

}  // namespace quillory
