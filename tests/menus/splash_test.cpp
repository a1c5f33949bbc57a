#include "engine/drawing/draw_order.h"
#include "engine/stage.h"
#include "menus/menu_fixture.h"

namespace quillory {
namespace {

using Splash = MenuFixture;

constexpr const char* kInvite = "quillory://onlinepvp?roomID=ab123";

TEST_F(Splash, TheFirstStartAsksOnceAndTheSecondRemembers) {
  device.Press(Key::Back);
  ASSERT_TRUE(device.IsShown("LanguageScreen"));
  EXPECT_FALSE(device.IsShown("ExitPrompt"));
  sim::PickLanguage(device, "French");
  EXPECT_EQ(device.TextOf("ContinueButton"), "Continuer");
  EXPECT_TRUE(device.IsShown("French/Mark"));
  EXPECT_FALSE(device.IsShown("English (United States)/Mark"));

  device.Tap("ContinueButton");
  ASSERT_TRUE(device.IsShown("PrivacyNotice"));
  for (bool asks_to_quit : {false, true, false}) {
    device.Press(Key::Back);
    EXPECT_FALSE(device.IsShown("PrivacyNotice"));
    EXPECT_EQ(device.IsShown("ExitPrompt"), asks_to_quit);
  }
  sim::ReachMainMenu(device, "Zoé");
  EXPECT_THAT(device.analytics().events, testing::Contains("main_menu"));
  EXPECT_NE(device.audio().loop, "");

  device.Restart();
  EXPECT_FALSE(device.IsShown("LanguageScreen") || device.IsShown("PrivacyNotice"));
  EXPECT_EQ(device.TextOf("PlayButton"), "Jouer");
  sim::ReachMainMenu(device, "Not asked");
  EXPECT_EQ(device.TextOf("Badge/Name"), "Zoé");
}

TEST_F(Splash, AnInviteLeadsStraightToItsRoomWhateverKeysArePressed) {
  PlayerProfile::SetCoins(0);
  device.DeliverLink(kInvite);
  device.RunUntil(
      [&] {
        device.app().input().PressKey(Key::Back);
        return device.SceneName() == Constants::kLudoScene;
      },
      "the room", 3.5);
  EXPECT_EQ(PlayerProfile::RoomCode(), "AB123");
  EXPECT_TRUE(PlayerProfile::IsFriendMode() && !PlayerProfile::IsCreateRoom() && Settings::isOnLineMode());

  device.Restart();
  EXPECT_TRUE(device.IsShown("LanguageScreen"));
}

// After an invite a new player meets the language screen in the main menu, over the first-run screen. Nothing of what
// it covers may lie over it, however high a depth that holds within its own screen.
TEST_F(Splash, AfterAnInviteTheLanguageScreenHidesTheMenuBeneathWhole) {
  device.DeliverLink(kInvite);
  AwaitScene(Constants::kLudoScene);
  ReturnToMenu();
  ASSERT_TRUE(device.IsShown("LanguageScreen") && device.IsShown("FirstRun"));
  sim::PickLanguage(device, "French");
  device.Run(1);

  const Node screen = device.Require("LanguageScreen");
  const auto is_part_of_it = [&](const Placement& placed) {
    for (const GameObject* object = placed.object; object; object = object->parent().get()) {
      if (object == screen.get()) return true;
    }
    return false;
  };
  std::vector<Placement> drawn;
  DrawOrder::CollectWidgets(*device.app().stage().root(), drawn);
  std::vector<std::string> over_it;
  for (auto placed = std::find_if(drawn.begin(), drawn.end(), is_part_of_it); placed != drawn.end(); ++placed) {
    if (!is_part_of_it(*placed)) over_it.push_back(placed->object->name());
  }
  EXPECT_THAT(over_it, testing::IsEmpty());
  EXPECT_TRUE(device.IsShown("French/Mark"));
  EXPECT_FALSE(device.IsShown("English (United States)/Mark"));
}

TEST_F(Splash, AnInviteWithoutInternetEndsInAnAlertAndIsNotRetried) {
  sim::ReachMainMenu(device);
  device.system().isReachable = false;
  device.DeliverLink(kInvite);
  device.Run(2);
  EXPECT_EQ(TakeAlert(), "Please check your internet connection!");
  ReturnToMenu();
  EXPECT_FALSE(device.IsShown("InvitePanel"));
}

}  // namespace

}  // namespace quillory
