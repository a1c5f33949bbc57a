// One seat's die in classic Ludo and Pipquest. It is not fair: it helps tokens out of the yard, now and then hands
// out a capture, never lets a seat wait long for a six, and allows three sixes in a turn.
#pragma once

#include <vector>

#include "engine/random.h"

namespace quillory {

struct BiasedDice {
  struct Situation {
    int tokensInYard = 0;
    std::vector<int> captureDistances;  // The throws, 1 to 5, with which the seat would capture.
    bool isPipquest = false;
  };

  static constexpr int kFullRank = 110;
  static constexpr int kSixesInATurn = 3;

  int iRandomMaxRank = kFullRank;  // The lower, the likelier a forced opening number.
  int iForceToGetSIX = 2;          // Throws left until a six is forced.
  int iSIXgenInYouTun = kSixesInATurn;
  bool bSIXgenforturn = false;  // This turn has had all of its sixes.

  void StartTurn();
  int Throw(const Situation& situation, Random& random);

 private:
  int ThrowWithOpeningHelp(const Situation& situation, Random& random);
};

}  // namespace quillory
