/*
 * Checks choosing and changing a name and picture, the coin reward for a video, and the emoji
 * picker. Catalogues are replaced by writing a file into the device's folder, which must happen
 * before the screen that reads it is built, or be followed by a restart. Most tests act through
 * taps and typing and then compare texts and sprites on several screens with the stored profile.
 * The caret tests instead measure a screenshot, because they are about what is actually drawn.
 */
#include <fstream>

#include "engine/drawing/renderer.h"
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

// The names come in child order, so comparing them with ElementsAre checks the sorting too.
std::vector<std::string> CellsOf(const Node& grid) {
  std::vector<std::string> names;
  for (const Node& cell : grid->Children()) names.push_back(cell->name());
  return names;
}

TEST_F(FirstRun, ItOffersTheSoundRecordsOfAReplacedCatalogueAndInsistsOnAName) {
  // Only two records pass: the numeric string "1" counts as a sort key and puts UserIcon_07 before
  // UserIcon_02. The others are hidden, lack a field, are no object, name a picture that is not
  // offered, or have a sort or isv of the wrong kind. The temporary stream closes at the end of
  // the statement, so the file is complete before the first tap.
  std::ofstream(device.folder() / "Avatar") << R"({"avataritems": [
      {"img": "UserIcon_02", "sort": 3, "isv": true}, {"img": "UserIcon_07", "sort": "1", "isv": true},
      {"img": "UserIcon_03", "isv": false}, {"img": "UserIcon_04"}, 5,
      {"img": "UserIcon_99", "isv": true}, {"img": "Dice_1", "isv": true}, {"isv": true},
      {"img": "UserIcon_05", "sort": "first", "isv": true}, {"img": "UserIcon_06", "isv": "yes"}]})";
  // Index 99 is not on offer, so the first picture in the grid is marked and stored in its place.
  PlayerProfile::SetAvatarIndex(99);
  TapAll({"ContinueButton", "OkButton", "PlayButton"});
  device.WaitFor("FirstRun/UserIcon_07/Mark");
  EXPECT_THAT(CellsOf(device.Require("FirstRun/Grid")), ElementsAre("UserIcon_07", "UserIcon_02"));
  EXPECT_EQ(PlayerProfile::AvatarIndex(), 7);

  TapAll({"UserIcon_02", "FirstRun/NameInput", "DoneButton"});
  EXPECT_EQ(TakeAlert(), "Please enter a name!");
  // Two characters but six bytes in UTF-8: the name is refused, so the length is counted in
  // characters. The refused text stays in the field, and one more character completes it.
  device.Type("李明");
  device.Tap("DoneButton");
  EXPECT_EQ(TakeAlert(), "Your name needs at least 3 characters!");
  EXPECT_FALSE(PlayerProfile::isProfileInit());
  device.Type("明");
  device.Tap("DoneButton");
  EXPECT_EQ(device.TextOf("Badge/Name"), "李明明");
  EXPECT_EQ(device.Require("Badge/AvatarButton")->Get<Sprite>()->spriteName(), "UserIcon_02");
}

// Compares the three colour bytes one by one and ignores the top byte. Every channel has to lie
// within the tolerance.
bool IsNear(std::uint32_t pixel, std::uint32_t rgb, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > tolerance)
      return false;
  }
  return true;
}

// Where the caret and the placeholder's letters lie across a field, from 0 at its start to 1 at its end, judged by the
// colours of ink and of the placeholder. The edges of the caret blend towards the field, never to the latter.
struct AcrossTheField {
  // The starting values are the far ends, so the first match replaces them. If no caret is found,
  // caretFrom stays 1 and caretTo 0, and the check that from is at most to fails.
  float caretFrom = 1;
  float caretTo = 0;
  float placeholderFrom = 1;
};

// Scans the field's pixels in a screenshot and keeps the outermost matches as fractions of its
// width. With from_right the fractions are mirrored, so 0 is the start of the text in either
// direction: a pixel at 0.95 from the left becomes 0.05.
AcrossTheField Measure(sim::Device& device, const std::string& path, bool from_right = false) {
  constexpr Viewport kView{{540, 960}};
  constexpr int kInset = 6;  // Pixels, past the field's rim.
  constexpr std::uint32_t kInk = 0x2A2456, kPlaceholder = 0xB3ACD6;
  const Node field = device.Require(path);
  const Rect box = field->WorldTransform().Bounds(field->size());
  // World y grows upwards and pixel rows grow downwards, so the top left corner pairs the smallest
  // x with the largest y.
  const Vec2 top_left = kView.ToPixels({box.min.x, box.max.y}), bottom_right = kView.ToPixels({box.max.x, box.min.y});
  const Bitmap picture = device.Screenshot();
  AcrossTheField found;
  for (int y = static_cast<int>(top_left.y) + kInset; y < static_cast<int>(bottom_right.y) - kInset; ++y) {
    for (int x = static_cast<int>(top_left.x) + kInset; x < static_cast<int>(bottom_right.x) - kInset; ++x) {
      const std::uint32_t pixel = picture.pixels[y * picture.width + x];
      const float from_left = (x - top_left.x) / (bottom_right.x - top_left.x);
      const float across = from_right ? 1 - from_left : from_left;
      if (IsNear(pixel, kInk, 0x30)) {
        found.caretFrom = std::min(found.caretFrom, across);
        found.caretTo = std::max(found.caretTo, across);
      } else if (IsNear(pixel, kPlaceholder, 0x0C)) {
        found.placeholderFrom = std::min(found.placeholderFrom, across);
      }
    }
  }
  return found;
}

class EmptyField : public MenuFixture {
 protected:
  // Empties the field that has the keyboard.
  void ExpectCaretAtTheStart(const std::string& path, bool has_placeholder, bool from_right = false) {
    Retype("");
    device.Run(0.5);
    const AcrossTheField found = Measure(device, path, from_right);
    // The caret must end within the first tenth of the field. The next check is needed as well,
    // since a missing caret would leave caretTo at 0 and pass this one.
    EXPECT_LT(found.caretTo, 0.1f) << path;
    EXPECT_LE(found.caretFrom, found.caretTo) << path << " shows its caret";
    if (has_placeholder) {
      EXPECT_GT(found.placeholderFrom, found.caretTo) << path;
    }
  }
};

// Every field that a name or a code is typed into, emptied and with the keyboard; the first in Arabic, whose fields
// start on the right.
TEST_F(EmptyField, HasItsCaretAtItsStartAndBeforeItsPlaceholder) {
  // The language is picked before the first-run screen opens, so its name field is laid out from
  // the right.
  sim::PickLanguage(device, "Arabic");
  TapAll({"ContinueButton", "OkButton", "PlayButton"});
  device.WaitFor("FirstRun/NameInput");
  device.Tap("FirstRun/NameInput");
  ExpectCaretAtTheStart("FirstRun/NameInput", true, true);
  // The field was just emptied, and the first run cannot be left without a name.
  device.Type("Maya");
  TapAll({"FirstRun/DoneButton", "Home/LanguageButton"});
  sim::PickLanguage(device, "English (United States)");
  device.Tap("LanguageScreen/ContinueButton");

  // The later rows begin by closing the screen that the row before left open, so their order
  // matters.
  const std::pair<std::vector<const char*>, const char*> fields[] = {
      {{"FriendsButton", "JoinRoomButton", "RoomIdInput"}, "RoomIdInput"},
      {{"EnterRoomIdScreen/CloseButton", "ProfileButton", "ProfileScreen/EditButton"}, "ProfileScreen/NameInput"},
      {{"ProfileScreen/CloseButton", "Badge/EditButton"}, "Badge/NameInput"},
  };
  for (const auto& [taps, field] : fields) {
    for (const char* path : taps) device.Tap(path);
    // Of these three fields only the room id is expected to show a placeholder.
    ExpectCaretAtTheStart(field, std::string_view(field) == "RoomIdInput");
  }
}

TEST_F(FirstRun, AnEmptyCatalogueAndAVeryLongNameDoNoHarm) {
  // The file is valid JSON without any list of pictures, so the picker has to open and close with
  // nothing to offer.
  std::ofstream(device.folder() / "Avatar") << "{}";
  sim::ReachMainMenu(device, std::string(150, 'W'));
  TapAll({"ProfileButton", "ProfileScreen/AvatarButton", "AvatarPicker/BackButton"});
  EXPECT_THAT(device.CheckText().overflowing, testing::IsEmpty());
}

TEST_F(FirstRun, ACatalogueThatIsNestedWithoutEndGivesWayToTheBuiltInOne) {
  // The brackets balance, so only the depth is unusual. A parser that recursed once for each level
  // could run out of stack here.
  constexpr size_t kLevels = 200'000;
  std::ofstream(device.folder() / "Avatar")
      << R"({"avataritems": [{"nm": )" << std::string(kLevels, '[') << std::string(kLevels, ']') << "}]}";
  TapAll({"ContinueButton", "OkButton", "PlayButton"});
  device.WaitFor("FirstRun/UserIcon_01/Mark");
}

TEST_F(Profile, TheBadgeRenamesInPlace) {
  // "Éa" has two characters but three bytes, and "Ann" is accepted with three characters. "Maya"
  // is refused because it is the current name.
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
    // A refused name leaves the old one on the badge, and the next try opens the field again.
    EXPECT_EQ(device.TextOf("Badge/Name"), *complaint ? "Maya" : name);
  }
  EXPECT_EQ(PlayerProfile::PlayerName(), "Ann");
}

TEST_F(Profile, TheProfileScreenAndTheBadgeStayInStep) {
  // The edit button opens the field and, when tapped again, submits it. The second tap here
  // submits the name unchanged, so the field has to stay open.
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
  // The coins are stored while the advert still covers the menu; the badge catches up only after
  // the flight.
  device.RunUntil([] { return PlayerProfile::Coins() == 800; }, "the reward");
  device.Run(5);  // The flight waits until the player can see it.
  device.Tap("RewardedAd/ContinueButton");
  // Partway through the flight all ten coins exist and the counter still shows the old 700. Two
  // seconds later it shows 800 and the coins are gone.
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
  // Only "cool" and "sad" are shown, ordered by sort. The name "unknown" is not accepted, and
  // "wow" has no isv.
  std::ofstream(device.folder() / "Emoji") << R"({"emojiitems": [
      {"nm": "cool", "img": "Emoji_cool", "sort": 2, "isv": true}, {"nm": "sad", "img": "Emoji_sad", "sort": 1, "isv": true},
      {"nm": "unknown", "img": "Emoji_cry", "isv": true}, {"nm": "wow", "img": "Emoji_wow"}]})";
  // The built-in list was already read above, so a restart is needed before the new file counts.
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
  // This tap lands outside the cells: it closes the picker without a call, so chosen still holds
  // the one earlier choice.
  device.TapAt({0, 900});
  EXPECT_FALSE(picker->IsShown());
  EXPECT_THAT(chosen, ElementsAre("cool"));
}

}  // namespace

}  // namespace quillory
