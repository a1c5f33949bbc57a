#include <fstream>

#include "menus/menu_fixture.h"
#include "menus/picture_catalogues.h"
#include "scenes/emoji_picker.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using Profile = MainMenuFixture;
using FirstRun = MenuFixture;
using EmojiPicker = MenuFixture;

std::vector<std::string> CellsOf(const Node& grid) {
  std::vector<std::string> names;
  for (const Node& cell : grid->Children()) names.push_back(cell->name());
  return names;
}

TEST_F(FirstRun, ItOffersTheSoundRecordsOfAReplacedCatalogueAndInsistsOnAName) {
  std::ofstream(device.folder() / "Avatar") << R"({"avataritems": [
      {"img": "UserIcon_02", "sort": 3, "isv": true}, {"img": "UserIcon_07", "sort": "1", "isv": true},
      {"img": "UserIcon_03", "isv": false}, {"img": "UserIcon_04"}, 5,
      {"img": "UserIcon_99", "isv": true}, {"img": "Dice_1", "isv": true}, {"isv": true},
      {"img": "UserIcon_05", "sort": "first", "isv": true}, {"img": "UserIcon_06", "isv": "yes"}]})";
  PlayerProfile::SetAvatarIndex(99);
  TapAll({"ContinueButton", "OkButton", "PlayButton"});
  device.WaitFor("FirstRun/UserIcon_07/Mark");
  EXPECT_THAT(CellsOf(device.Require("FirstRun/Grid")), ElementsAre("UserIcon_07", "UserIcon_02"));
  EXPECT_EQ(PlayerProfile::AvatarIndex(), 7);

  TapAll({"UserIcon_02", "FirstRun/NameInput", "DoneButton"});
  EXPECT_EQ(TakeAlert(), "Please enter a name!");
  device.Type("李明");
  device.Tap("DoneButton");
  EXPECT_EQ(TakeAlert(), "Your name needs at least 3 characters!");
  EXPECT_FALSE(PlayerProfile::isProfileInit());
  device.Type("明");
  device.Tap("DoneButton");
  EXPECT_EQ(device.TextOf("Badge/Name"), "李明明");
  EXPECT_EQ(device.Require("Badge/AvatarButton")->Get<Sprite>()->spriteName(), "UserIcon_02");
}

TEST_F(FirstRun, AnEmptyCatalogueAndAVeryLongNameDoNoHarm) {
  std::ofstream(device.folder() / "Avatar") << "{}";
  sim::ReachMainMenu(device, std::string(150, 'W'));
  TapAll({"ProfileButton", "ProfileScreen/AvatarButton", "AvatarPicker/BackButton"});
  EXPECT_THAT(device.CheckText().overflowing, testing::IsEmpty());
}

TEST_F(FirstRun, ACatalogueThatIsNestedWithoutEndGivesWayToTheBuiltInOne) {
  constexpr size_t kLevels = 200'000;
  std::ofstream(device.folder() / "Avatar")
      << R"({"avataritems": [{"nm": )" << std::string(kLevels, '[') << std::string(kLevels, ']') << "}]}";
  TapAll({"ContinueButton", "OkButton", "PlayButton"});
  device.WaitFor("FirstRun/UserIcon_01/Mark");
}

TEST_F(Profile, TheBadgeRenamesInPlace) {
  const std::pair<const char*, const char*> tries[] = {
      {"", "Please enter a name!"},
      {"Éa", "Name must be more than 3 characters!"},
      {"Maya", "Cannot use previously used name!"},
      {"Ann", ""},
  };
  for (const auto& [name, complaint] : tries) {
    device.Tap("Badge/EditButton");
    Retype(name);
    device.Press(Key::Enter);
    EXPECT_EQ(TakeAlert(), complaint);
    EXPECT_EQ(device.TextOf("Badge/Name"), *complaint ? "Maya" : name);
  }
  EXPECT_EQ(PlayerProfile::PlayerName(), "Ann");
}

TEST_F(Profile, TheProfileScreenAndTheBadgeStayInStep) {
  TapAll({"ProfileButton", "ProfileScreen/EditButton", "ProfileScreen/EditButton"});
  EXPECT_TRUE(device.IsShown("ProfileScreen/NameInput")) << "an unchanged name is refused";
  Retype("Ann");
  TapAll({"ProfileScreen/EditButton", "ProfileScreen/AvatarButton", "AvatarPicker/UserIcon_12"});
  EXPECT_EQ(device.TextOf("ProfileScreen/Name"), "Ann");
  EXPECT_EQ(device.TextOf("Badge/Name"), "Ann");
  EXPECT_FALSE(device.IsShown("AvatarPicker"));
  EXPECT_EQ(device.Require("Badge/AvatarButton")->Get<Sprite>()->spriteName(), "UserIcon_12");
}

TEST_F(Profile, AWatchedVideoPaysAHundredCoinsThatFlyToTheCounter) {
  device.RunUntil([&] { return device.CanTap(device.Find("FreeCoinsButton")); }, "a video");
  device.Tap("FreeCoinsButton");
  device.RunUntil([] { return PlayerProfile::Coins() == 800; }, "the reward");
  device.Run(5);  // The flight waits until the player can see it.
  device.Tap("RewardedAd/ContinueButton");
  device.Run(1.2);
  EXPECT_EQ(device.TextOf("Badge/Coins"), "700");
  EXPECT_EQ(device.Require("NamePlate/Coin")->ChildCount(), 10);
  device.Run(2);
  EXPECT_EQ(device.TextOf("Badge/Coins"), "800");
  EXPECT_FALSE(device.IsShown("FlyingCoin"));
  device.RunUntil([&] { return device.CanTap(device.Find("FreeCoinsButton")); }, "the next video");
}

TEST_F(EmojiPicker, ItReportsAChoiceOnceAndNothingWhenDismissed) {
  EXPECT_GE(EmojiManager::AllVisibleAvatars().size(), 12u);
  std::ofstream(device.folder() / "Emoji") << R"({"emojiitems": [
      {"nm": "cool", "img": "Emoji_cool", "sort": 2, "isv": true}, {"nm": "sad", "img": "Emoji_sad", "sort": 1, "isv": true},
      {"nm": "unknown", "img": "Emoji_cry", "isv": true}, {"nm": "wow", "img": "Emoji_wow"}]})";
  device.Restart();
  Ref<EmojiScreenScript> picker;
  device.OpenScene([&](Node scene) { picker = BuildEmojiPicker(scene); });
  std::vector<std::string> chosen;
  picker->_EmojiCallBack = [&](std::string name) { chosen.push_back(name); };

  picker->Show();
  device.Frame();
  EXPECT_THAT(CellsOf(picker->m_Grid->node()), ElementsAre("sad", "cool"));
  device.Tap("cool");
  EXPECT_FALSE(picker->IsShown());
  picker->Show();
  device.TapAt({0, 900});
  EXPECT_FALSE(picker->IsShown());
  EXPECT_THAT(chosen, ElementsAre("cool"));
}

}  // namespace

}  // namespace quillory
