#include "menus/menu_fixture.h"

namespace quillory {
namespace {

using enum SeatColor;
using sim::GameKind;
using testing::ElementsAre;

class Setups : public MainMenuFixture {
 protected:
  // The seats in play by their initials, such as "BG".
  std::string Seats() {
    std::string initials;
    for (const std::string& key : settings().arrOfPlayers) initials += key.front();
    return initials;
  }
  std::string Ticked() {
    std::string initials;
    for (SeatColor color : {Red, Yellow, Green, Blue}) {
      if (device.IsShown(InfoOf(color).key + std::string("/Mark"))) initials += InfoOf(color).key[0];
    }
    return initials;
  }
};

TEST_F(Setups, ComputersSitOppositeFirstAndEveryVisitStartsAfresh) {
  const std::pair<SeatColor, std::string> seatings[] = {
      {Blue, "BGRY"}, {Red, "RYBG"}, {Green, "GBRY"}, {Yellow, "YRBG"}};
  for (const auto& [color, seats] : seatings) {
    for (int computers = 1; computers <= 3; ++computers) {
      sim::StartComputerGame(device, GameKind::Ludo, color, computers);
      EXPECT_EQ(Seats(), seats.substr(0, computers + 1));
      EXPECT_EQ(settings().PlayerNameInAiMode, InfoOf(color).key);
      EXPECT_EQ(settings().iAiCounrt, computers);
      EXPECT_TRUE(settings().IsAiMode);
      ReturnToMenu();
    }
  }
  TapAll({"ComputerButton", "Computers3", "RedPlayer", "BackButton", "ComputerButton"});
  EXPECT_EQ(Seats(), "BG");
  EXPECT_EQ(Ticked(), "B");
}

TEST_F(Setups, EachGameOfSnakesIsOnTheNextBoard) {
  sim::StartComputerGame(device, GameKind::Snakes, Blue, 1);
  EXPECT_EQ(std::pair(settings().iTypeOFSLIndex, settings().iTextureBgindex), std::pair(1, 1));
  ReturnToMenu();
  sim::StartLocalGame(device, GameKind::Snakes, 3, 2);
  EXPECT_EQ(std::pair(settings().iTypeOFSLIndex, settings().iTextureBgindex), std::pair(2, 0));
  EXPECT_EQ(Seats(), "RGB");
  EXPECT_FALSE(settings().IsAiMode);
}

TEST_F(Setups, ALocalGameAlwaysHasAsManyTicksAsPlayers) {
  const std::pair<const char*, const char*> steps[] = {
      {"LocalButton", "RY"},
      {"Pair2", "GB"},
      {"Players3", "RYG"},
      {"BluePlayer/CheckBox", "YGB"},
      {"YellowPlayer/CheckBox", "RGB"},
      {"Players4", "RYGB"},
      {"RedPlayer/CheckBox", "RYGB"},
      {"Players2", "RY"},
  };
  for (const auto& [button, ticked] : steps) {
    device.Tap(button);
    EXPECT_EQ(Ticked(), ticked) << button;
  }
  device.TapAt(device.Require("BluePlayer/CheckBox")->WorldPosition());
  EXPECT_EQ(Ticked(), "GB");
}

TEST_F(Setups, TheKeyboardTakesNamesOfThreeToTwelveCharacters) {
  settings().SetPlayerNameOf(Green, "Zo\u202Eé\n");
  TapAll({"LocalButton", "Pair2", "GreenPlayer/EditButton"});
  device.Run(0.6);
  TapAll({"BackspaceKey", "DoneKey"});
  device.Run(0.6);
  EXPECT_EQ(device.TextOf("Keyboard/Name"), "Zo");
  TapAll({"DeleteKey", "DeleteKey", "DeleteKey", "SpaceKey", "Row2/Button01", "SpaceKey"});
  for (int i = 0; i < 11; ++i) device.Tap("Row1/Button10");
  TapAll({"SpaceKey", "Keyboard/DoneButton"});
  device.Run(0.6);

  device.Tap("BluePlayer/EditButton");
  device.Run(0.6);
  TapAll({"Row3/Button02", "Keyboard/CloseButton"});
  device.Run(0.6);
  device.Tap("LudoButton");
  AwaitScene(Constants::kLudoScene);
  EXPECT_THAT(settings().arrOfPlayerName, ElementsAre("A PPPPPPPPPP", "Blue"));
  device.Restart();
  EXPECT_EQ(settings().GreenPlayerName(), "A PPPPPPPPPP");
}

TEST_F(Setups, PipquestIsAGameOfTwoWhateverWasPlayedBefore) {
  sim::StartComputerGame(device, GameKind::Ludo, Red, 3);
  ReturnToMenu();
  sim::StartPipquest(device, sim::PipquestStyle::SuperFast, true);
  EXPECT_EQ(Seats(), "BG");
  EXPECT_EQ(settings().PlayerNameInAiMode, "BluePlayer");
  EXPECT_TRUE(settings().IsAgainstOneComputer() && settings().IsPipquestMode && settings().IsColorBaseMode);
  EXPECT_TRUE(settings().IS_SuperFastMode && !settings().Is_FastForwardMode && !settings().IsClassicMode);
}

TEST_F(Setups, ALinkWithoutARoomLeavesPipquestItsSeats) {
  device.Tap("PipquestButton");
  device.DeliverLink("quillory://onlinepvp?roomID=");
  sim::StartPipquest(device, sim::PipquestStyle::Classic, false);
  EXPECT_EQ(Seats(), "BG");
}

TEST_F(Setups, PipquestsFlagsAgreeWithItsMarksAtEveryOpening) {
  device.analytics().events.clear();
  device.Tap("PipquestButton");
  EXPECT_THAT(device.analytics().events, ElementsAre("pipquest_screen", "tap_style_fastforward", "tap_type_1v1"));
  EXPECT_TRUE(settings().Is_FastForwardMode && !settings().IsAiMode);
  TapAll({"Classic", "PipquestSetup/Computer", "PipquestSetup/CloseButton"});
  EXPECT_FALSE(settings().IsClassicMode || settings().IsAiMode);
  device.Tap("PipquestButton");
  EXPECT_TRUE(device.IsShown("Classic/Mark") && device.IsShown("Computer/Mark"));
  EXPECT_TRUE(settings().IsClassicMode && settings().IsAiMode);
}

TEST_F(Setups, PlayShowsPipquestsRulesInTheFirstTwoOpenings) {
  for (bool shows_rules : {true, true, false}) {
    TapAll({"PipquestButton", "PipquestSetup/PlayButton"});
    ASSERT_EQ(device.IsShown("PipquestRules"), shows_rules);
    if (shows_rules) TapAll({"PipquestRules/CloseButton", "PipquestSetup/PlayButton"});
    AwaitScene(Constants::kLudoScene);
    ReturnToMenu();
  }
}

}  // namespace

}  // namespace quillory
