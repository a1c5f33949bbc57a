// One seat's die in Snakes and Ladders. It is fair once the token is on the board; until then it leans ever more
// towards the 1 that lets the token in, which comes with the thirteenth throw at the latest.
#pragma once

#include "engine/random.h"

namespace quillory {

struct EntryDice {
  static constexpr int kFullRank = 70;

  int iRandomMaxRank = kFullRank;  // The lower, the likelier a forced 1.

  int Throw(int waitingTokens, Random& random);
};

}  // namespace quillory
