// Taking a player out on the pause screen when that leaves one seat to finish, in the three games.
#include <gmock/gmock.h>

#include "base/settings.h"
#include "board/board_game.h"
#include "sim/play.h"

namespace quillory {
namespace {

using Phase = Seat::Phase;

class SeatRemoval : public testing::TestWithParam<const char*> {
 protected:
  // Three friends play until one has finished and the seat on turn waits for its throw.
  void PlayUntilOneHasFinished() {
    device = sim::OpenGame({.game = GetParam(), .seats = 3});
    game = device->FindComponent<BoardGame>();
    sim::PlayUntil(*device, [&] {
      const auto finished = std::ranges::count_if(game->Players, [](const auto& seat) { return seat->bIsFullFinish; });
      return finished == 1 && game->SelectedPlayer->phase() == Phase::AwaitingThrow;
    });
  }

  void RemoveOnThePauseScreen(const Seat& seat) {
    const std::vector<std::string>& names = Settings::get().arrOfPlayerName;
    const auto row = std::ranges::find(names, seat.PlayerName) - names.begin() + 1;
    device->Tap("PauseButton");
    device->Tap("PauseScreen/Row" + std::to_string(row) + "/RemoveButton");
  }

  std::unique_ptr<sim::Device> device;
  Ref<BoardGame> game;
};

TEST_P(SeatRemoval, EndsTheGameAtOnceOnlyInClassicLudoOrWhenTheSeatOnTurnGoes) {
  const bool is_classic = GetParam() == std::string("ludo");
  for (const bool removes_the_seat_on_turn : {false, true}) {
    SCOPED_TRACE(removes_the_seat_on_turn);
    PlayUntilOneHasFinished();
    const Ref<Seat> on_turn = game->SelectedPlayer;
    std::vector<std::string> order;
    Ref<Seat> other;
    for (const Ref<Seat>& seat : game->Players) {
      if (seat->bIsFullFinish) order.push_back(seat->PlayerName);
      if (!seat->bIsFullFinish && seat != on_turn) other = seat;
    }
    order.push_back((removes_the_seat_on_turn ? other : on_turn)->PlayerName);

    RemoveOnThePauseScreen(removes_the_seat_on_turn ? *on_turn : *other);
    if (removes_the_seat_on_turn || is_classic) {
      EXPECT_TRUE(game->isGameOver);
    } else {
      // The seat on turn plays its turn out, and then the game is over.
      EXPECT_FALSE(game->isGameOver);
      ASSERT_EQ(game->SelectedPlayer, on_turn);
      sim::PlayUntil(*device, [&] { return on_turn->phase() != Phase::AwaitingThrow; });
      EXPECT_FALSE(game->isGameOver);
    }
    sim::PlayToResult(*device);
    EXPECT_THAT(Settings::get().arrWinnerList, testing::ContainerEq(order));
  }
}

INSTANTIATE_TEST_SUITE_P(, SeatRemoval, testing::Values("ludo", "snakes", "indian"));

}  // namespace
}  // namespace quillory
