/*
 * Walks through the main menu by taps and the back key and checks which screens open, close and
 * stay usable, what online play requires, what a return to the menu resets and which settings
 * survive a restart. Screens and buttons are found by their node names, so renaming a node breaks
 * the tests that mention it. Time passes only when a test runs the device, so anything that
 * follows a delay needs a run before it is checked. Several tests go through their cases on one
 * device, and there each case must leave the menu ready for the next.
 */
#include "base/script_localization.h"
#include "engine/widgets/scroll_view.h"
#include "menus/menu_fixture.h"

namespace quillory {
namespace {

using MainMenu = MainMenuFixture;

TEST_F(MainMenu, TheBackKeyClosesTheTopmostScreen) {
  // Each entry in closed_in_turn takes one press of the back key. In the local game's case the
  // first press closes the keyboard and only the second the setup.
  struct Case {
    std::vector<const char*> taps;
    std::vector<const char*> closed_in_turn;
  };
  const Case cases[] = {
      {{"RulesButton"}, {"RulesScreen"}},
      {{"FriendsButton"}, {"PlayWithFriendScreen"}},
      {{"FriendsButton", "JoinRoomButton"}, {"EnterRoomIdScreen"}},
      {{"LanguageButton"}, {"LanguageScreen"}},
      {{"ComputerButton"}, {"ComputerSetup"}},
      {{"LocalButton", "RedPlayer/EditButton"}, {"Keyboard", "LocalSetup"}},
  };
  for (const Case& each : cases) {
    for (const char* button : each.taps) device.Tap(button);
    for (const char* screen : each.closed_in_turn) {
      ASSERT_TRUE(device.IsShown(screen)) << screen;
      device.Press(Key::Back);
      device.Run(0.5);
      ASSERT_FALSE(device.IsShown(screen)) << screen;
    }
    // A button of the home screen that can be tapped shows that nothing is left on top, such as
    // the friends' screen under the room id.
    ASSERT_TRUE(device.CanTap(device.Find("Home/ComputerButton")));
  }
}

TEST_F(MainMenu, OverAnyOtherScreenTheBackKeyAsksToQuitAndLeavesThatScreenAlive) {
  // The second name is a button on the opened screen itself. The last row starts from
  // PipquestSetup, which the row before it leaves open.
  const std::pair<const char*, const char*> screens[] = {
      {"SettingsButton", "SettingsPanel/CloseButton"},
      {"ProfileButton", "ProfileScreen/CloseButton"},
      {"Badge/AvatarButton", "AvatarPicker/BackButton"},
      {"PipquestButton", "PipquestSetup/Classic"},
      {"PipquestSetup/RulesButton", "PipquestRules/CloseButton"},
  };
  for (const auto& [opener, button] : screens) {
    device.Tap(opener);
    device.Press(Key::Back);
    EXPECT_TRUE(device.CanTap(device.Find("ExitPrompt/NoButton"))) << opener;
    // The first press brought up the prompt and this one dismisses it. The tap that follows needs
    // the screen beneath to be alive.
    device.Press(Key::Back);
    device.Tap(button);
    EXPECT_TRUE(device.IsShown("Home"));
  }
  device.Press(Key::Back);
  device.Tap("YesButton");
  EXPECT_TRUE(device.app().WantsToQuit());
}

TEST_F(MainMenu, TheBackKeyCannotEndTheLoadOfAGame) {
  for (auto taps : {std::initializer_list<const char*>{"OnlineButton"},
                    {"ComputerButton", "LudoButton"},
                    {"FriendsButton", "CreateRoomButton"}}) {
    TapAll(taps);
    // The key is pressed straight after the tap, before the scene has changed; a cancelled load
    // would leave AwaitScene waiting.
    device.Press(Key::Back);
    AwaitScene(Constants::kLudoScene);
    ReturnToMenu();
  }
}

TEST_F(MainMenu, OnlinePlayNeedsInternetAndSeventyCoins) {
  for (const char* button : {"OnlineButton", "FriendsButton"}) {
    // 69 is one coin short, and the device is offline as well, so the first alert shows that the
    // connection is checked before the coins.
    PlayerProfile::SetCoins(69);
    device.Run(1);
    device.system().isReachable = false;
    device.Tap(button);
    EXPECT_EQ(TakeAlert(), "Please check internet connectivity!");
    device.system().isReachable = true;
    device.Tap(button);
    ASSERT_TRUE(device.IsShown("Alert"));
    device.Press(Key::Back);  // Backs out of the offer: no video, and the menu stays.
    device.Run(2);
    EXPECT_FALSE(device.IsShown("Alert") || device.IsShown("RewardedAd") || device.IsShown("ExitPrompt")) << button;
    EXPECT_TRUE(device.CanTap(device.Find(button)));
    device.Tap(button);
    EXPECT_EQ(TakeAlert(), "Not enough coins.\nEarn coins by watching video.");
    device.WaitFor("RewardedAd");
    device.Tap("RewardedAd/CloseButton");
  }
  PlayerProfile::SetCoins(70);
  device.Tap("OnlineButton");
  AwaitScene(Constants::kLudoScene);
  EXPECT_TRUE(Settings::isOnLineMode() && !PlayerProfile::IsFriendMode());
}

TEST_F(MainMenu, ItClearsWhatAGameLeftBehind) {
  sim::StartPipquest(device, sim::PipquestStyle::Classic, true);
  // The game scenes are empty here, so the test itself sets the speed and the room code that have
  // to be cleared.
  device.app().SetTimeScale(Constants::OffLineGameSpeed);
  PlayerProfile::RoomCode() = "12345";
  ReturnToMenu();
  EXPECT_FALSE(settings().IsPipquestMode || settings().IsClassicMode || settings().IsAiMode);
  EXPECT_EQ(PlayerProfile::RoomCode(), "");
  EXPECT_EQ(device.app().timeScale(), 1);
}

TEST_F(MainMenu, PipquestOpensByItselfInThreeRunsAndOnlyThoseHaveAReturnAdvert) {
  has_adverts = true;
  for (int run = 1; run <= 4; ++run) {
    device.Restart();
    device.Run(1);
    device.Tap("PlayButton");
    AwaitScene(Constants::kMainMenuScene);
    EXPECT_EQ(device.IsShown("PipquestSetup"), run <= 3);
    // The first pass returns as after a finished game, and the check at the start of the second
    // finds no advert. The second returns without a game over, and the check after the loop
    // expects one in runs 1 to 3.
    for (bool after_game_over : {true, false}) {
      device.Run(1);
      EXPECT_FALSE(device.IsShown("InterstitialAd"));
      settings().isComeToHomeByGameOver = after_game_over;
      ReturnToMenu();
    }
    device.Run(1);
    EXPECT_EQ(device.IsShown("InterstitialAd"), run <= 3);
  }
}

TEST_F(MainMenu, TheSettingsPanelSwitchesSoundAndMusicForGood) {
  TapAll({"SettingsButton", "RateButton", "MusicButton", "SoundButton"});
  EXPECT_THAT(device.system().openedLinks, testing::ElementsAre(Service<Config>().String("storeLink")));
  EXPECT_THAT(device.TextOf("Version"), testing::MatchesRegex(R"([0-9.]+\([0-9]+\))"));
  // Clearing the record drops the sounds of the taps above, so the last check covers only what
  // plays after this point.
  device.audio().effects.clear();
  device.Restart();
  sim::ReachMainMenu(device);
  EXPECT_EQ(device.audio().loop, "");
  EXPECT_THAT(device.audio().effects, testing::IsEmpty());
}

TEST_F(MainMenu, ScreensThatHaveStartedFollowAChangeOfLanguage) {
  const char* const captions[][3] = {
      {"ComputerButton", "SelectColor", "Select Color"},
      {"LocalButton", "Players3", "3 Player"},
      {"FriendsButton", "JoinRoomButton", "Join room"},
      {"RulesButton", "rules.goal/Words", "rules.goal.title"},
  };
  // The first round opens every screen, so in the second they have all started and must change
  // their captions. Arabic comes last because the picture's side is checked after the loop.
  for (const char* language : {"English (United States)", "Arabic"}) {
    device.Tap("LanguageButton");
    sim::PickLanguage(device, language);
    device.Press(Key::Back);
    EXPECT_EQ(device.TextOf("ComputerButton"), ScriptLocalization::Get("Computer"));
    for (const auto& [opener, label, term] : captions) {
      device.Tap(opener);
      EXPECT_EQ(device.TextOf(label), ScriptLocalization::Get(term));
      device.Press(Key::Back);
    }
  }
  device.Tap("RulesButton");
  EXPECT_GT(device.Require("rules.goal/Picture")->WorldPosition().x, 0) << "right to left";
}

TEST_F(MainMenu, TheRulesScrollThemselvesUntilTheirBoundOrADrag) {
  device.Tap("RulesButton");
  const Ref<ScrollView> view = device.Require("Topics")->Get<ScrollView>();
  // Closed during the pause, the page must not carry that opening's scroll into the next.
  device.Press(Key::Back);
  device.Run(2);
  device.Tap("RulesButton");
  // Nothing has moved after 2.4 seconds, and at 3.5 the page is about 100 units down. Forty more
  // seconds are enough to reach the bound, where it must rest exactly.
  device.Run(2.4);
  EXPECT_EQ(view->offset(), 0);
  device.Run(1.1);
  EXPECT_NEAR(view->offset(), 100, 3);
  device.Run(40);
  EXPECT_EQ(view->offset(), 3216);

  TapAll({"RulesScreen/CloseButton", "RulesButton"});
  device.Run(3);
  sim::ScrollBy(device, "Topics", 200);
  const float after_drag = view->offset();
  EXPECT_LT(after_drag, 300);
  // The offsets are compared exactly, so even a small scroll by itself after the drag would fail.
  device.Run(2);
  EXPECT_EQ(view->offset(), after_drag);
}

}  // namespace

}  // namespace quillory
