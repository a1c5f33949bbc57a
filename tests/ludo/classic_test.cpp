/*
 * Plays local Ludo games on a simulated device and checks captures, turn order, removals, the
 * pause screen, banners and the result screen. Most tests build on the Classic fixture: they place
 * tokens, rig the next throw, tap the button of the player on turn and let time run before looking
 * at the board. Whose turn it is gets read from the arrows on the seats, while winners and names
 * come from the shared Settings.
 */
#include <gmock/gmock.h>

#include "base/player_profile.h"
#include "base/settings.h"
#include "ludo/table.h"
#include "platform/config.h"
#include "sim/menu_walk.h"
#include "sim/play.h"

namespace quillory {
namespace {

using enum SeatColor;
using testing::Contains;
using testing::ElementsAre;
using Phase = Seat::Phase;

// Steps from blue's yard to the cell that red reaches with `red_steps`.
constexpr int BlueStepsTo(int red_steps) { return red_steps + 13; }

// Four people, with blue about to throw.
class Classic : public testing::Test {
 protected:
  // A 2 earns no extra throw, so each pass hands the turn on until it reaches blue.
  Classic() {
    while (game->SelectedPlayer->color != Blue) ThrowAndSettle(2);
  }

  PlayerScript& seat(SeatColor color) { return *game->arrPlayers[static_cast<int>(color)].As<PlayerScript>(); }
  // iPos is one ahead of the steps taken, so a token in its yard gives 0.
  int StepsOf(SeatColor color, int token) { return seat(color).arrGotu[token]->iPos - 1; }
  void Place(SeatColor color, const std::vector<int>& steps) {
    PlaceTokens(seat(color), steps);
    device->Run(1.1);
  }
  void Throw(int number) {
    RigThrow(*device, *game->SelectedPlayer.As<PlayerScript>(), number);
    device->Tap(game->SelectedPlayer->m_Button);
  }
  // The 3.5 seconds cover the move, a captured token's way home and the change of turn, so callers
  // can check the next turn at once.
  void ThrowAndSettle(int number) {
    Throw(number);
    device->Run(3.5);
  }
  // Looks at every seat instead of SelectedPlayer, so that two turns running at once, or none,
  // would show in the result.
  std::vector<SeatColor> WhoMayThrow() {
    std::vector<SeatColor> colors;
    std::ranges::copy_if(kSeatColors, std::back_inserter(colors),
                         [&](SeatColor color) { return seat(color).m_Arrow->IsShown(); });
    return colors;
  }

  std::unique_ptr<sim::Device> device = sim::OpenGame({.seats = 4});
  // Must stay below device: members are initialised in order, and the game exists only once
  // OpenGame has run.
  Ref<LudoInGameScript> game = LudoInGameScript::Instance();
};

TEST_F(Classic, ALandingSendsEveryRivalHomeForOneExtraThrow) {
  // Red's 5 is blue's 18, so blue starts from 15 and a 3 lands on both red tokens.
  Place(Blue, {BlueStepsTo(5) - 3});
  Place(Red, {5, 5});
  ThrowAndSettle(3);
  EXPECT_EQ(StepsOf(Red, 0) + StepsOf(Red, 1), 0);
  EXPECT_THAT(device->audio().effects, Contains("Go_To_Home"));
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Blue));
  // Two captures still earn a single extra throw: after this 1 the turn goes to red.
  ThrowAndSettle(1);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Red));
}

TEST_F(Classic, AStarSheltersItsTokensSideBySide) {
  Place(Blue, {BlueStepsTo(9) - 2});
  Place(Red, {9});
  ThrowAndSettle(2);
  EXPECT_EQ(StepsOf(Red, 0), 9);
  EXPECT_EQ(seat(Red).arrGotu[0]->node()->position().x, -12);
  EXPECT_EQ(seat(Blue).arrGotu[0]->node()->position().x, 12);
  EXPECT_THAT(device->audio().effects, Contains("Reach_To_Safe_Tile"));
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Red));
}

TEST_F(Classic, OneThrowMovesOneTokenHoweverManyAreTapped) {
  ThrowAndSettle(6);
  // All four tokens could leave on the 6, and they are touched with no Run between. Only the first
  // touch may count, and the later tap on the fourth token must not count either.
  for (const Ref<Token>& token : seat(Blue).arrGotu) device->Touch(token->gotu->node()->WorldPosition());
  device->Run(1);
  device->TapAt(seat(Blue).arrGotu[3]->gotu->node()->WorldPosition());
  device->Run(1);
  EXPECT_THAT((std::array{StepsOf(Blue, 0), StepsOf(Blue, 1), StepsOf(Blue, 2), StepsOf(Blue, 3)}),
              ElementsAre(1, 0, 0, 0));
}

TEST_F(Classic, ASixThatMovesNothingEarnsNoExtraThrow) {
  // A token finishes at 57 steps, so these need 4, 3, 2 and 1, and none can use a 6.
  Place(Blue, {53, 54, 55, 56});
  ThrowAndSettle(6);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Red));
}

TEST_F(Classic, RemovalsNeitherSkipATurnNorStartTwo) {
  Throw(2);
  // At this moment blue's turn is over and red's has not begun. Removing both must still bring
  // exactly one turn, to green.
  device->RunUntil([&] { return seat(Blue).phase() == Phase::Idle; }, "the pause between two turns");
  game->RemodePlayer("Blue");
  game->RemodePlayer("Red");
  device->Run(1);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Green));
  ThrowAndSettle(2);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Yellow));

  // Leaves green alone, which ends the game with green as the winner.
  game->RemodePlayer("Yellow");
  game->RemodePlayer("Green");  // Too late: green has won.
  device->WaitFor("PodiumScreen");
  EXPECT_THAT(Settings::get().arrWinnerList, ElementsAre("Green"));
  EXPECT_EQ(seat(Green).arrGotu.size(), 4u);
}

class RemovalDuringAWalkHome : public Classic {
 protected:
  RemovalDuringAWalkHome() {
    Place(Blue, {BlueStepsTo(20) - 3});
    Place(Red, {20});
    // Blue goes from 30 to 33, which is red's 20. ThrowAndSettle would run past the walk home that
    // these tests need to interrupt.
    Throw(3);
    device->RunUntil([&] { return StepsOf(Red, 0) < 18; }, "the walk home");
  }
};

TEST_F(RemovalDuringAWalkHome, TheVictimGetsHomeWithoutItsCaptor) {
  // The captor's extra throw goes with it, so red is next although its token is still walking.
  game->RemodePlayer("Blue");
  device->Run(0.1);
  ThrowAndSettle(2);  // Red throws while its token is still on its way.
  EXPECT_TRUE(seat(Red).arrGotu[0]->isReadyToStart);
  EXPECT_EQ(seat(Red).arrGotu[0]->node()->parent(), seat(Red).places[Red].arrGotuPos[0]);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Green));
}

TEST_F(RemovalDuringAWalkHome, TheCaptorThrowsAgainWithoutItsVictim) {
  game->RemodePlayer("Red");
  device->Run(0.1);
  EXPECT_THAT(WhoMayThrow(), ElementsAre(Blue));
}

TEST_F(Classic, ThePauseScreenRemovesPlayersDownToTwo) {
  // Each removal takes one row, and 100 units of height, off the screen. With two players left no
  // row is offered.
  for (const float height : {1090, 990}) {
    device->Press(Key::Back);
    EXPECT_EQ(game->pauseScreenScript->bgSprite->size().y, height);
    device->Tap("PauseScreen/Row1/RemoveButton");
    EXPECT_FALSE(device->IsShown("PauseScreen"));
  }
  EXPECT_THAT(Settings::get().arrOfPlayerName, ElementsAre("Green", "Blue"));
  EXPECT_EQ(game->Players.size(), 2u);
  device->Tap("PauseButton");
  EXPECT_FALSE(device->IsShown("PauseScreen/Row1"));
  device->Tap("PauseScreen/MusicButton");
  EXPECT_EQ(device->audio().loop, "");
  device->Tap("MainMenuButton");
  device->Press(Key::Back);  // Hiding the screen does not take the choice back.
  device->Run(0.1);
  EXPECT_EQ(device->SceneName(), "MainMenu");
}

TEST(Banners, LeaveThePauseButtonFree) {
  sim::Device device({.prepare = [](App& app) { app.Service<Config>().Set("adFree", false); }});
  sim::ReachMainMenu(device);
  sim::StartComputerGame(device, sim::GameKind::Ludo, Blue, 1);
  device.Run(1);
  // Without a visible banner the check below would prove nothing.
  ASSERT_TRUE(device.IsShown("TopBannerAd"));
  EXPECT_TRUE(device.CanTap(device.Require("PauseButton")));
}

TEST(Result, ListsThePlayersAndLeadsToAReplayAndHome) {
  const auto device = sim::OpenGame({.computers = 1});
  sim::PlayToResult(*device);
  EXPECT_EQ(device->TextOf("PodiumScreen/Row1/Name"), Settings::get().arrWinnerList.at(0));
  EXPECT_EQ(device->TextOf("PodiumScreen/Row2/Status"), "Looser");
  EXPECT_FALSE(device->IsShown("PodiumScreen/Row3"));
  device->WaitFor("RateUsPrompt");
  device->Tap("RateUsPrompt/CloseButton");
  device->Tap("ReplayButton");
  device->Run(0.1);
  EXPECT_TRUE(Settings::get().arrWinnerList.empty());

  // The rate prompt came with the first result and is not due at the second, so Back acts on the
  // result screen itself.
  sim::PlayToResult(*device);
  device->Press(Key::Back);
  device->Run(0.1);
  EXPECT_EQ(device->SceneName(), "MainMenu");
}

TEST_F(Classic, TheRatePromptComesAtGrowingIntervalsUntilThePlayerRates) {
  std::vector<int> offers;
  for (int result = 1; result <= 20; ++result) {
    // Stands in for a finished game, so that twenty results need no play.
    game->podiumScreen->rateUsScript->isShow = true;
    device->Frame();
    if (!device->IsShown("RateUsPrompt")) continue;
    offers.push_back(result);
    device->Tap(result < 14 ? "RateUsPrompt/CloseButton" : "RateButton");
  }
  // The gaps are 3, 5 and 5. Another 5 would bring an offer at 19, so running to 20 shows that
  // rating ends them.
  EXPECT_THAT(offers, ElementsAre(1, 4, 9, 14));
  EXPECT_EQ(device->system().openedLinks.size(), 1u);
}

}  // namespace
}  // namespace quillory
