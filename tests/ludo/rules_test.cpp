/*
 * Checks the rules that need no running game: the routes over the board, the bias of the die, the
 * dot chains and the payout. Most expectations are exact; the die's shares are counted over many
 * throws from a fixed seed, so a result repeats from run to run and the tolerance covers sampling
 * error only.
 */
#include <gmock/gmock.h>

#include "ludo/biased_dice.h"
#include "ludo/dot_chains.h"
#include "ludo/ludo_board.h"
#include "online/payout.h"

namespace quillory {
namespace {

using testing::ElementsAre;

TEST(LudoBoard, EachColoursRouteIsBluesTurned) {
  // Cells count from 1 along rows of fifteen, so a step of 15 changes the row and 113 is the
  // centre. The route has 57 cells and ends at 112, beside it.
  EXPECT_THAT(LudoRoute(SeatColor::Red),
              ElementsAre(92, 93, 94, 95, 96, 82, 67, 52, 37, 22, 7, 8, 9, 24, 39, 54, 69, 84, 100, 101, 102, 103, 104,
                          105, 120, 135, 134, 133, 132, 131, 130, 144, 159, 174, 189, 204, 219, 218, 217, 202, 187, 172,
                          157, 142, 126, 125, 124, 123, 122, 121, 106, 107, 108, 109, 110, 111, 112));
  EXPECT_THAT(LudoEmojiPath(SeatColor::Green), ElementsAre(25, 24, 23, 38, 53, 68, 83, 98, 113));
  EXPECT_THAT(LudoEmojiPath(SeatColor::Yellow), ElementsAre(149, 134, 119, 118, 117, 116, 115, 114, 113));
}

// How often a fresh die's first throw is `number`.
double ShareOf(int number, const BiasedDice::Situation& situation) {
  constexpr int kThrows = 100'000;
  Random random(1);
  int hits = 0;
  // Each throw gets a new die, so no memory of earlier throws counts, while the shared random
  // source moves on.
  for (int i = 0; i < kThrows; ++i) hits += BiasedDice().Throw(situation, random) == number;
  return static_cast<double>(hits) / kThrows;
}

TEST(BiasedDice, HelpsOutOfTheYardAndTowardsCaptures) {
  EXPECT_NEAR(ShareOf(6, {.tokensInYard = 0}), 1 / 6., 0.005);
  // One throw in ten is made a six outright and the other nine keep the usual chance: 0.1 + 0.15 =
  // 0.25.
  EXPECT_NEAR(ShareOf(6, {.tokensInYard = 4}), 0.1 + 0.9 / 6, 0.005);
  EXPECT_NEAR(ShareOf(1, {.tokensInYard = 4, .isPipquest = true}), 0.1 + 0.9 / 6, 0.005);
  // Fifteen draws in a hundred turn any throw but a six into the capture.
  EXPECT_NEAR(ShareOf(3, {.captureDistances = {3}}), 1 / 6. + 0.15 * 4 / 6, 0.005);
  EXPECT_NEAR(ShareOf(6, {.captureDistances = {3}}), 1 / 6., 0.005);
}

TEST(BiasedDice, ASixIsNeverFarOffButATurnHasThreeAtMost) {
  Random random(1);
  for (const auto& [in_yard, longest_wait] : {std::pair{0, 6}, {1, 5}, {2, 4}, {3, 4}, {4, 3}}) {
    BiasedDice dice;
    int longest = 0;
    for (int i = 0, wait = 0; i < 2000; ++i) {
      dice.StartTurn();
      // The wait includes the turn that brings the six, so 6 means at most five turns without one.
      // The equality below also requires that this limit is reached.
      longest = std::max(longest, ++wait);
      if (dice.Throw({in_yard}, random) == 6) wait = 0;
    }
    EXPECT_EQ(longest, longest_wait);
  }
  BiasedDice one_turn;
  int sixes = 0;
  // StartTurn is not called here, so all hundred throws belong to one turn.
  for (int i = 0; i < 100; ++i) sixes += one_turn.Throw({}, random) == 6;
  EXPECT_EQ(sixes, 3);
}

TEST(DotChains, AreTheWindowsOfEachRunAndNeverWrapToTheNextRow) {
  DotFlags flags{};
  for (int position : {3, 4, 5, 6, 7, 8, 11, 19}) flags[position] = true;
  EXPECT_EQ(StraightChains(flags, 1).size(), 8u);
  EXPECT_THAT(StraightChains(flags, 3),
              ElementsAre(ElementsAre(3, 4, 5), ElementsAre(4, 5, 6), ElementsAre(5, 6, 7), ElementsAre(3, 11, 19)));
  // Only 3 to 7 fits. A chain that wrapped would add 4 to 8.
  EXPECT_EQ(StraightChains(flags, 5).size(), 1u);
  EXPECT_TRUE(StraightChains(flags, 6).empty());
}

TEST(Payout, IsCutFromASinglePrecisionProduct) {
  // Each case is bet, players, place and coins. A lone player gets the same 126 as the first of
  // two.
  const std::array<int, 4> cases[] = {{70, 2, 1, 126}, {70, 1, 1, 126},  {70, 2, 2, 0},    {140, 3, 1, 238},
                                      {140, 3, 2, 70}, {420, 4, 1, 672}, {420, 4, 2, 440}, {700, 4, 2, 734},
                                      {700, 4, 4, 0},  {700, 4, 0, 0},   {700, 5, 1, 0}};
  for (const auto& [bet, players, place, coins] : cases)
    EXPECT_EQ(Payout(bet, players, place), coins) << bet << ", " << place << " of " << players;
}

}  // namespace
}  // namespace quillory
