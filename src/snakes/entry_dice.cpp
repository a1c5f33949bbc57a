/*
 * Throws a fair die or a forced 1, by a rank that falls with each miss while tokens wait.
 */
#include "snakes/entry_dice.h"

namespace quillory {
namespace {

constexpr int kHighestForcingDraw = 10;
constexpr int kRankLostPerWaitingToken = 5;

}  // namespace

int EntryDice::Throw(int waitingTokens, Random& random) {
  if (waitingTokens == 0) return random.Between(1, 6);
  const int number = random.Below(iRandomMaxRank) <= kHighestForcingDraw ? 1 : random.Between(1, 6);
  // With one token waiting, twelve misses bring 70 down to 10, where every draw forces the 1.
  iRandomMaxRank = number == 1 ? kFullRank : iRandomMaxRank - kRankLostPerWaitingToken * waitingTokens;
  return number;
}

}  // namespace quillory
