/*
 * Plays the snakes game on a simulated device and checks board layout, single moves, turn order,
 * finishing and the dice. The fixture opens the scene directly. Its tests place a token by hand
 * and run the real move routine until the seat goes idle, so each starts from a chosen tile rather
 * than a long game. The last suite works the other way round: it plays whole games from seeds and
 * replays their traces against TileAfter, a separate short statement of the rules.
 */
#include <gmock/gmock.h>

#include <deque>
#include <set>
#include <sstream>

#include "base/settings.h"
#include "sim/game_watcher.h"
#include "sim/play.h"
#include "snakes/sl_gotu_script.h"
#include "snakes/sl_manage_bg_script.h"
#include "snakes/sl_player_script.h"
#include "snakes/snakes_and_ladder_game_script.h"

namespace quillory {
namespace {

using testing::ElementsAre;

// A game among friends whose scene has been opened directly.
class Snakes : public testing::Test {
 protected:
  sim::Device device{{.scene = Constants::kSnakesScene}};
  Ref<SnakesAndLadderGameScript> game = device.FindComponent<SnakesAndLadderGameScript>();

  Ref<SL_PlayerScript> OnTurn() { return game->SelectedPlayer.As<SL_PlayerScript>(); }

  // Tiles count from 1, but iPos is one more than the tile and listPath starts at 0: tile 85 gives
  // iPos 86 and listPath[84]. The flags and the parent change with it, so that the token no longer
  // counts as waiting to enter.
  void Put(Token& token, int tile) {
    token.isReadyToStart = false;
    token.isOnWay = true;
    token.iPos = tile + 1;
    token.node()->SetParent(game->listPath[tile - 1]->tr_ParentOfGotus);
  }

  // The seat on turn moves from `tile` as if it had thrown `number`, and its turn ends.
  void Move(int tile, int number) {
    // Held from before the move, because OnTurn() names another seat once the turn has passed.
    const auto seat = OnTurn();
    Token& token = *seat->arrGotu[0];
    Put(token, tile);
    token.PlayRingAnim(number);
    token.StartRoutine(token.CallGotuOnTap(0));
    device.RunUntil([&] { return seat->phase() == Seat::Phase::Idle; }, "the end of the move");
  }
};

// Rows of ten, 100 apart, change direction at each step up: 10 and 11 share the right edge, and 91
// starts at the right so that 100 ends at the left.
TEST_F(Snakes, TheTilesWindUpFromTheBottomLeft) {
  const std::pair<int, Vec2> places[] = {{1, {-450, -450}},  {10, {450, -450}}, {11, {450, -350}},
                                         {21, {-450, -250}}, {91, {450, 450}},  {100, {-450, 450}}};
  for (const auto& [number, place] : places) EXPECT_EQ(game->listPath[number - 1]->node()->position(), place) << number;
}

TEST_F(Snakes, WaitingTokensStandSideBySide) {
  device.Frame();
  std::vector<float> places;
  for (const Node& token : device.Require("StartSlot")->Children()) places.push_back(std::round(token->position().x));
  EXPECT_THAT(places, ElementsAre(-33, -11, 11, 33));
}

// 87 is a snake's head and 15 a ladder's foot. From 85 a 2 lands on 87 and slides to 64, while a 3
// walks over it to 88; from 11 a 5 likewise passes 15 and stops at 16.
TEST_F(Snakes, OnlyTheTileWhereAWalkEndsCounts) {
  struct Case {
    int from, number, to;
    const char* last_sound;
  };
  for (const Case& move : {Case{85, 2, 64, "Snake_Kill_You_Tell"},
                           {13, 2, 56, "Ladders-Up"},
                           {85, 3, 88, "Move_Token"},
                           {11, 5, 16, "Move_Token"},
                           {97, 3, 100, "Full_Finished"}}) {
    const auto seat = OnTurn();
    Move(move.from, move.number);
    EXPECT_NE(OnTurn(), seat);
    EXPECT_EQ(seat->lbl_Pos->text(), std::to_string(move.to));
    EXPECT_EQ(device.audio().effects.back(), move.last_sound);
    device.Run(1);
    const Node body = seat->arrGotu[0]->body;
    EXPECT_EQ(body->WorldPosition(), game->listPath[move.to - 1]->tr_ParentOfGotus->WorldPosition());
    EXPECT_EQ(body->WorldTransform().scale.x, 1);
  }
}

// Three of the four seats finish from tile 99 with a 1, which leaves the fourth as last without a
// finish of its own. Hence the wildcard in the winners' list.
TEST_F(Snakes, FinishersAreCrownedAndReplayBringsTheNextBoard) {
  std::vector<std::string> order;
  for (const char* ending : {"st", "nd", "th"}) {
    const auto seat = OnTurn();
    Move(99, 1);
    order.push_back(seat->PlayerName);
    EXPECT_EQ(seat->node()->Find("lbl_WinnerPos")->Get<Sprite>()->spriteName(),
              "WinnerText_" + std::to_string(order.size()));
    EXPECT_EQ(seat->lbl_Rank->text(), ending);
    // Tapped in mid-game, so that the later moves and the result have to come through after a
    // pause.
    if (order.size() == 1) device.Tap("PauseButton");
  }
  device.RunUntil([&] { return game->podiumScreen->IsShown(); }, "the result");
  EXPECT_FALSE(game->pauseScreenScript->IsShown());
  EXPECT_THAT(Settings::get().arrWinnerList, ElementsAre(order[0], order[1], order[2], testing::_));

  device.Tap("ReplayButton");
  device.WaitFor("SnakesArtwork_1");
  EXPECT_FALSE(device.IsShown("SnakesArtwork_0"));
}

TEST_F(Snakes, ASeatRemovedInsideASnakePassesTheTurnOnce) {
  const auto seat = OnTurn();
  // Worked out before the removal changes Players; the remainder wraps from the last seat to the
  // first.
  const Ref<Seat> follower =
      game->Players[(std::ranges::find(game->Players, game->SelectedPlayer) - game->Players.begin() + 1) % 4];
  const Ref<Token> token = seat->arrGotu[0];
  Put(*token, 86);
  token->PlayRingAnim(1);
  token->StartRoutine(token->CallGotuOnTap(0));
  // iPos 65 is tile 64, where the snake at 87 ends. The move's routine has not yet ended the turn
  // here, so the removal meets it halfway.
  device.RunUntil([&] { return token->iPos == 65; }, "the snake's tail");
  game->RemodePlayer(seat->PlayerName);
  // Time for a leftover routine to pass the turn again, which would select the seat after the
  // follower.
  device.Run(3);
  EXPECT_FALSE(token);
  EXPECT_EQ(game->SelectedPlayer, follower);
  sim::PlayToResult(device);
  EXPECT_EQ(Settings::get().arrWinnerList.size(), 3);
}

TEST_F(Snakes, TheButtonShowsTheBackgroundThatItBrings) {
  const auto scenery = device.FindComponent<SL_ManageBGScript>();
  // The icon belongs to the next background, not the present one; the third pair shows that two
  // taps come back to the start.
  for (const auto& [index, icon] : {std::pair{0, "level-2-icon"}, {1, "level-1-icon"}, {0, "level-2-icon"}}) {
    EXPECT_EQ(scenery->textureBg->spriteName(), scenery->arrTextureBg[index]);
    EXPECT_EQ(scenery->BgIcon->spriteName(), icon);
    device.Tap("BackgroundButton");
  }
}

TEST(EntryDice, LeansTowardsAOneOnlyWhileTheTokenWaits) {
  constexpr int kTrials = 20000;
  Random random(1);
  EntryDice dice;
  int at_once = 0, longest_wait = 0, fair_ones = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    int throws = 1;
    while (dice.Throw(1, random) != 1) ++throws;
    at_once += throws == 1;
    longest_wait = std::max(longest_wait, throws);
    fair_ones += dice.Throw(0, random) == 1;
  }
  // The expected share is 20.83 / 70, about 29.8% or 5952 trials, against 16.7% for a fair die. At
  // a steady 29.8% a throw, about one trial in a hundred would wait beyond 13 throws, so the next
  // limit holds only if the chance changes during the wait.
  EXPECT_NEAR(at_once, kTrials * (11 + 59 / 6.0) / 70, 250);
  EXPECT_LE(longest_wait, 13);
  EXPECT_NEAR(fair_ones, kTrials / 6.0, 250);
}

// Tile 0 is a waiting token, which only a 1 brings in. A throw past 100 is lost: 97 and 4 stay at
// 97. One jump at most is taken, as the first match returns.
int TileAfter(int tile, int number, int board) {
  if (tile == 0 ? number != 1 : tile + number > 100) return tile;
  for (const auto* jumps : {&Constants::listDicSnakeHeadToTailIndex(), &Constants::listDicLadderHeadToTailIndex()}) {
    if (jumps->at(board).contains(tile + number)) return jumps->at(board).at(tile + number);
  }
  return tile + number;
}

class WholeSnakesGames : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(WholeSnakesGames, FollowTheRulesOnEveryBoard) {
  const auto [seats, has_computers] = GetParam();
  std::set<int> boards;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::stringstream trace;
    sim::PlayGame(
        {.game = "snakes", .seats = seats, .computers = has_computers ? seats - 1 : 0, .seed = seed, .trace = true},
        trace);
    sim::Json line;
    trace >> line;
    const int board = line["board"];
    boards.insert(board);
    sim::Json tokens = line["tokens"];
    std::deque<std::string> queue(line["seats"].begin(), line["seats"].end());
    std::vector<std::string> order;
    // The read that ends the loop leaves the record after the last throw in `line`, and its order
    // is checked below.
    while (trace >> line && line["event"] == "throw") {
      const std::string seat = queue.front();
      queue.pop_front();
      ASSERT_EQ(line["seat"], seat);
      tokens[seat][0] = TileAfter(tokens[seat][0], line["number"], board);
      ASSERT_EQ(line["tokens"], tokens);
      // A finisher leaves the queue and everyone else goes to its back, whatever the number
      // thrown: no throw earns another turn.
      tokens[seat][0] == 100 ? order.push_back(seat) : queue.push_back(seat);
    }
    ASSERT_EQ(queue.size(), 1);
    order.push_back(queue.front());
    EXPECT_EQ(line["order"], sim::Json(order));
  }
  EXPECT_THAT(boards, ElementsAre(0, 1, 2));
}

// The range stops before 5, so two, three and four seats are played, each with and without
// computers.
INSTANTIATE_TEST_SUITE_P(Seats, WholeSnakesGames, testing::Combine(testing::Range(2, 5), testing::Bool()));

}  // namespace
}  // namespace quillory
