/*
 * Ranks the moves by the order of MoveClass and returns the first one of the best class, after a
 * possible toss-up with the class below.
 */
#include "board/computer_choice.h"

#include <algorithm>

namespace quillory {

int ChooseMove(const std::vector<MoveClass>& moves, Random& random) {
  const auto first_of = [&](MoveClass wanted) { return std::find(moves.begin(), moves.end(), wanted); };
  const auto has = [&](MoveClass wanted) { return first_of(wanted) != moves.end(); };

  // The smallest enumerator is the best class. `moves` must not be empty, as the result is
  // dereferenced.
  MoveClass best = *std::min_element(moves.begin(), moves.end());
  // None ranks last, so here every move is None and any index will do.
  if (best == MoveClass::None) return random.Below(static_cast<int>(moves.size()));
  // Twice it is a toss-up with the next best.
  if (best == MoveClass::Capture && has(MoveClass::Open) && random.Below(2) == 1) best = MoveClass::Open;
  if (best == MoveClass::SafeLanding && has(MoveClass::ReachEnd) && random.Below(2) == 1) best = MoveClass::ReachEnd;
  return static_cast<int>(first_of(best) - moves.begin());
}

}  // namespace quillory
