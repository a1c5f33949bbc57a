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
