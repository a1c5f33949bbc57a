/*
 * Checks the Indian board at three levels: the path and throw tables directly, single turns played
 * on a simulated device, and whole games read back from their trace. The turn tests start from a
 * freshly opened game, place tokens by writing their state, then tap the real button and token and
 * run the device until the seat's phase changes. A throw is forced by overwriting the shared
 * random generator, so the game's own code still draws it. Tokens must be placed before the throw,
 * since the tap sets the turn going.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "base/settings.h"
#include "indian/indian_board.h"
#include "indian/indian_player_script.h"
#include "indian/throw_table.h"
#include "sim/game_watcher.h"
#include "sim/play.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Phase = Seat::Phase;

// Steps count along a seat's own path from 1 to 24, with 0 for a token still at home. Tile numbers
// are shared by all seats and start at 1.
constexpr int kCentreStep = 24;

TEST(IndianBoard, EveryPathWalksFromItsHomeOverEveryOtherTileOnce) {
  for (const IndianSide& side : kIndianSides) {
    std::set<int> visited{side.homeTile};
    int from = side.homeTile - 1;
    for (int tile : side.path) {
      const int to = tile - 1;
      // Rows and columns come from the zero-based tile, so the sum is the walking distance. Tiles
      // 5 and 6 follow each other in number but lie at (0,4) and (1,0), distance 5, and fail.
      EXPECT_EQ(std::abs(to / 5 - from / 5) + std::abs(to % 5 - from % 5), 1) << tile;
      visited.insert(tile);
      from = to;
    }
    EXPECT_EQ(visited.size(), 25);
    // Index 14 is step 15, the last tile of the outer ring before the path turns inwards.
    EXPECT_EQ(side.path[14], side.arrowTile);
    EXPECT_EQ(side.path.back(), kIndianCentre);
  }
}

TEST(ThrowTable, GivesNinthsAndLeansTowardsACapture) {
  constexpr int kThrows = 90000;
  const auto shares = [](const std::vector<int>& captures) {
    Random random(1);
    std::map<int, double> share;
    // The fixed seed makes the shares repeatable. At 90000 throws a share of 1/3 has a standard
    // deviation of about 0.0016, so the tolerance of 0.005 is roughly three of them.
    for (int i = 0; i < kThrows; ++i) share[DrawFromThrowTable(captures, random)] += 1.0 / kThrows;
    return share;
  };
  const auto near = [](int number, double share) { return testing::Pair(number, testing::DoubleNear(share, 0.005)); };
  EXPECT_THAT(shares({}),
              ElementsAre(near(1, 1 / 9.), near(2, 3 / 9.), near(3, 3 / 9.), near(4, 1 / 9.), near(8, 1 / 9.)));
  // A capture on 4 is granted outright in 17% of throws, and the other 83% still follow the
  // ninths: 0.17 + 0.092 = 0.262, against 0.111 unhelped.
  EXPECT_NEAR(shares({4})[4], 0.17 + 0.83 / 9, 0.005);
}

// A game among four friends in which the test places the tokens and dictates the throws.
class IndianLudo : public testing::Test {
 protected:
  Seat& SeatOf(SeatColor color) { return *game->arrPlayers[static_cast<int>(color)]; }
  Seat& Rival() { return SeatOf(SeatColorAfter(mover->color, 2)); }

  // The two paths are half a lap apart.
  static int RivalStepAt(int mover_step) { return (mover_step + 8) % 16; }

  // Sets both the tile the token hangs under and its own counters, which must agree. Step must be
  // 1 to 24. Tokens put on one tile keep their order of placing, which decides who is caught.
  void Put(Seat& seat, int index, int step) {
    Token& token = *seat.arrGotu[index];
    token.node()->SetParent(game->listTiles[kIndianSides[seat.color].path[step - 1] - 1]->tr_ParentOfGotus);
    token.iPos = step + 1;
    token.isReadyToStart = false;
    token.isOnWay = true;
  }

  // Leaves token 0 as the last one in play. The flags and the count are set together, while the
  // three tokens stay where they stand.
  void FinishThree() {
    for (int index = 1; index < 4; ++index) {
      mover->arrGotu[index]->isReadyToStart = false;
      mover->arrGotu[index]->isFinish = true;
    }
    mover->iFinishGotuCount = 3;
  }

  // Finds a state of the generator from which the table gives `number`, unhelped.
  void Throw(int number) {
    // A helped draw returns the capture number itself. As -1 never equals the wanted number, any
    // seed that takes the helped way is passed over.
    constexpr int kHelped = -1;
    device->Tap(mover->m_Button);
    device->RunUntil(
        [&] {
          // The search runs again at every poll, so draws made by other code in between do not
          // spoil the result. It ends only for a number the table holds: 1, 2, 3, 4 or 8.
          for (std::uint64_t seed = 0;; ++seed) {
            Random trial(seed);
            // Copied before the trial draw, which advances the trial; the game then repeats that
            // same draw.
            Rng() = trial;
            if (DrawFromThrowTable({kHelped}, trial) == number) break;
          }
          return mover->phase() != Phase::Throwing;
        },
        "the throw");
    ASSERT_EQ(mover->iChaalNumber, number);
  }

  void Settle() {
    // Returns at once when the throw allowed no move.
    device->RunUntil([&] { return mover->phase() != Phase::Moving; }, "the move");
  }

  void Play(int number) {
    Throw(number);
    // The phase is Choosing only if the player has to pick a token; otherwise the move goes ahead
    // without a tap.
    if (mover->phase() == Phase::Choosing) device->Tap(mover->arrGotu[0]->gotu->node());
    Settle();
  }

  void Remove(const Seat& seat) { game->pauseScreenScript->_CallBack(std::string(seat.PlayerName)); }
  static int StepOf(const Seat& seat, int index = 0) { return seat.arrGotu[index]->iPos - 1; }
  bool ThrowsAgain() const { return mover->phase() == Phase::AwaitingThrow; }

  std::unique_ptr<sim::Device> device = sim::OpenGame({.game = "indian", .seats = 4});
  Ref<BoardGame> game = device->FindComponent<BoardGame>();
  // Stays the seat that opened the game, even after the turn has passed on.
  Ref<Seat> mover = game->SelectedPlayer;
};

struct Move {
  bool is_last_token;
  int from, number, to;
  bool throws_again;
};

class IndianMove : public IndianLudo, public testing::WithParamInterface<Move> {};

TEST_P(IndianMove, EndsWhereTheRulesSay) {
  const Move move = GetParam();
  if (move.is_last_token) FinishThree();
  if (move.from > 0) Put(*mover, 0, move.from);
  Play(move.number);
  EXPECT_EQ(StepOf(*mover), move.to);
  EXPECT_EQ(ThrowsAgain(), move.throws_again);
  EXPECT_EQ(mover->arrGotu[0]->isFinish, move.to == kCentreStep);
}

// A token enters on 1, 4 or 8 and lands on that step; 2 leaves it at home. Of these, 4 and 8 earn
// another throw.
INSTANTIATE_TEST_SUITE_P(Entry, IndianMove,
                         testing::Values(Move{false, 0, 1, 1, false}, Move{false, 0, 2, 0, false},
                                         Move{false, 0, 4, 4, true}, Move{false, 0, 8, 8, true}));
// Reaching the centre earns another throw unless it was the seat's last token, even when the
// number was 8. With other tokens left, a throw past the centre moves nothing.
INSTANTIATE_TEST_SUITE_P(Centre, IndianMove,
                         testing::Values(Move{false, 22, 2, 24, true}, Move{false, 22, 3, 22, false},
                                         Move{true, 16, 8, 24, false}, Move{true, 23, 1, 24, false}));
// The last token circles the inner ring, steps 16 to 23, instead of overshooting: 22 + 3 goes 23,
// 16, 17, which is 25 - 8. Thus 8 brings it back to its own tile.
INSTANTIATE_TEST_SUITE_P(Loop, IndianMove,
                         testing::Values(Move{true, 20, 8, 20, true}, Move{true, 22, 3, 17, false},
                                         Move{true, 23, 2, 17, false}, Move{true, 21, 2, 23, false}));

TEST_F(IndianLudo, OnlyTheFirstRivalIsCaughtAndNoneOnAHomeTile) {
  Put(*mover, 0, 1);
  // Token 1 is placed before token 0, so the capture is seen to follow arrival on the tile and not
  // token index.
  Put(Rival(), 1, RivalStepAt(3));
  Put(Rival(), 0, RivalStepAt(3));
  Put(Rival(), 2, RivalStepAt(4));
  Play(2);
  EXPECT_EQ(StepOf(Rival(), 1), 0);
  EXPECT_EQ(StepOf(Rival(), 0), RivalStepAt(3));
  ASSERT_TRUE(ThrowsAgain());

  // Step 4 is a quarter lap on, the home tile of a neighbouring seat, so the rival there survives
  // and the turn passes.
  Play(1);
  EXPECT_EQ(StepOf(Rival(), 2), RivalStepAt(4));
  EXPECT_EQ(game->SelectedPlayer->color, SeatColorAfter(mover->color, 3));
}

TEST_F(IndianLudo, TheOnlyTokenMayBeTappedEarlyAndMovesOnce) {
  Put(*mover, 0, 5);
  Throw(2);
  device->Tap(mover->arrGotu[0]->gotu->node());
  EXPECT_FALSE(mover->arrGotu[0]->isTouchEnable);
  device->Run(3);
  // A second move from the same throw would have ended on 9.
  EXPECT_EQ(StepOf(*mover), 7);
}

TEST_F(IndianLudo, AFinishedTokenLightsAMarkerAndLeavesTheCentre) {
  Put(*mover, 0, 22);
  Play(2);
  const auto& markers = mover.As<IndianPlayerScript>()->trays[mover->color].arrFhinishedPoints;
  EXPECT_EQ(markers[0]->spriteName(), InfoOf(mover->color).LifeSprite());
  EXPECT_NE(markers[1]->spriteName(), markers[0]->spriteName());
  EXPECT_TRUE(game->listTiles[kIndianCentre - 1]->GetListOfGotus().empty());
}

// Stops each test in mid-capture: the victim has begun to step back from 11, so a seat is removed
// while the walk is under way.
class IndianCapture : public IndianLudo {
 protected:
  void SetUp() override {
    Put(*mover, 0, 1);
    Put(Rival(), 0, RivalStepAt(3));
    Throw(2);
    device->RunUntil([&] { return StepOf(Rival()) < RivalStepAt(3); }, "the walk home");
  }
};

TEST_F(IndianCapture, TheCaptorThrowsAgainWhenItsVictimIsRemoved) {
  Remove(Rival());
  Settle();
  EXPECT_TRUE(ThrowsAgain());
}

TEST_F(IndianCapture, TheVictimGetsHomeWhenItsCaptorIsRemoved) {
  Remove(*mover);
  device->Run(2);
  EXPECT_TRUE(Rival().arrGotu[0]->isReadyToStart);
  EXPECT_EQ(game->SelectedPlayer->color, SeatColorAfter(mover->color, 3));
  EXPECT_EQ(game->SelectedPlayer->phase(), Phase::AwaitingThrow);
}

TEST_F(IndianLudo, TheResultClosesThePauseScreenAndReplayOpensClassicLudo) {
  EXPECT_EQ(Settings::get().arrOfPlayerName.size(), 4);
  Remove(SeatOf(SeatColorAfter(mover->color, 1)));
  Remove(SeatOf(SeatColorAfter(mover->color, 3)));
  FinishThree();
  Put(*mover, 0, 22);
  // Throw is used rather than Play so that the pause screen can be opened while the winning move
  // is still to finish.
  Throw(2);
  device->Tap("PauseButton");
  device->RunUntil([&] { return game->podiumScreen->IsShown(); }, "the result");
  EXPECT_FALSE(game->pauseScreenScript->IsShown());
  EXPECT_THAT(Settings::get().arrWinnerList, ElementsAre(mover->PlayerName, Rival().PlayerName));

  device->Tap(game->podiumScreen->m_ReplayButton);
  device->RunUntil([&] { return device->SceneName() == Constants::kLudoScene; }, "classic Ludo");
  device->Run(1);
}

TEST(IndianSeating, MissingColourKeysAreFilledIn) {
  const auto choose_blue_alone = [](App&) {
    // Only blue is listed as a player, so the second seat and both names have to be supplied by
    // the game.
    Settings::get().IsAiMode = true;
    Settings::get().arrOfPlayers = {Settings::get().PlayerNameInAiMode = Constants::BluePlayer};
  };
  sim::Device device({.scene = Constants::kIndianScene, .prepare = choose_blue_alone});
  std::vector<std::pair<SeatColor, std::string>> seats;
  for (const Ref<Seat>& seat : device.FindComponent<BoardGame>()->Players)
    seats.emplace_back(seat->color, seat->PlayerName);
  EXPECT_THAT(seats,
              UnorderedElementsAre(testing::Pair(SeatColor::Blue, "You"), testing::Pair(SeatColor::Green, "Computer")));
}

class WholeIndianGames : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(WholeIndianGames, EndWithEverySeatPlaced) {
  const auto [seats, against_computer] = GetParam();
  const int computers = against_computer ? seats - 1 : 0;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    std::stringstream out;
    sim::PlayGame({.game = "indian", .seats = seats, .computers = computers, .seed = seed, .trace = true}, out);
    std::vector<sim::Json> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(sim::Json::parse(line));

    EXPECT_EQ(lines.front()["computers"].size(), computers);
    const std::vector<std::string> order = lines.back()["order"];
    ASSERT_EQ(order.size(), seats);
    for (const std::string& color : order) {
      // The last trace line carries the placing and the one before it the final token steps. Every
      // seat but the last placed must have all four tokens on 24, and the last must not.
      const std::vector<int> steps = lines[lines.size() - 2]["tokens"][color];
      EXPECT_EQ(steps == std::vector(4, kCentreStep), color != order.back()) << color;
    }
  }
}

// Range leaves out its upper end, so this plays 2, 3 and 4 seats, with and without computers.
INSTANTIATE_TEST_SUITE_P(Seats, WholeIndianGames, testing::Combine(testing::Range(2, 5), testing::Bool()));

}  // namespace
}  // namespace quillory
