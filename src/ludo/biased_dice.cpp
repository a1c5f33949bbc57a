/*
 * A throw starts as an opening roll, may be swapped for a capturing number, and is then checked
 * against the countdown to a forced six. Countdown and rank carry over between turns; StartTurn
 * renews only the allowance of sixes.
 */
#include "ludo/biased_dice.h"

namespace quillory {
namespace {

constexpr int kHighestForcingDraw = 10;
constexpr int kRankLostPerYardToken = 3;
constexpr int kCaptureHelpDivisor = 7;
// Throws from one six to the next at most, by the number of tokens in the yard.
constexpr int kPityTable[] = {6, 5, 4, 4, 3};

}  // namespace

void BiasedDice::StartTurn() {
  iSIXgenInYouTun = kSixesInATurn;
  bSIXgenforturn = false;
}

int BiasedDice::ThrowWithOpeningHelp(const Situation& situation, Random& random) {
  if (situation.tokensInYard == 0) return random.Between(1, 6);
  const bool is_forced = random.Below(iRandomMaxRank) <= kHighestForcingDraw;
  const int number = !is_forced ? random.Between(1, 6) : situation.isPipquest ? 1 : 6;
  // With four tokens in the yard, each opening roll other than a six takes 12 off: 110, 98, 86.
  iRandomMaxRank = number == 6 ? kFullRank : iRandomMaxRank - kRankLostPerYardToken * situation.tokensInYard;
  return number;
}

int BiasedDice::Throw(const Situation& situation, Random& random) {
  --iForceToGetSIX;
  int number = ThrowWithOpeningHelp(situation, random);
  const bool helps_to_capture = random.Below(100) % kCaptureHelpDivisor == 0;
  if (number != 6 && helps_to_capture && !situation.captureDistances.empty()) {
    number = random.Pick(situation.captureDistances);
  }
  if (number != 6 && iForceToGetSIX > 0) return number;

  // A rolled six restarts the countdown just as a forced one does. From 3, two throws may miss and
  // the third is due.
  iForceToGetSIX = kPityTable[situation.tokensInYard];
  if (bSIXgenforturn) return random.Between(1, 5);
  bSIXgenforturn = --iSIXgenInYouTun <= 0;
  return 6;
}

}  // namespace quillory
