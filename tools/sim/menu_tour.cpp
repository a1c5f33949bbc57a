// The tour of the splash screen and the main menu, as a new player meets them.
#include "base/player_profile.h"
#include "scenes/emoji_picker.h"
#include "scenes/theme.h"
#include "sim/menu_walk.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Opens a screen with one tap, pictures it, and closes it with another.
void Visit(Gallery& gallery, Device& device, const char* opener, const char* name, const char* closer) {
  device.Tap(opener);
  gallery.Take(device, name);
  device.Tap(closer);
}

void TourFirstRun(Gallery& gallery, Device& device) {
  if (!gallery.language().empty()) PickLanguage(device, gallery.language());
  gallery.Take(device, "language");
  Visit(gallery, device, "ContinueButton", "privacy", "OkButton");
  gallery.Take(device, "splash");
  device.Tap("PlayButton");
  device.WaitFor("FirstRun");
  gallery.Take(device, "first_run");
  Visit(gallery, device, "DoneButton", "alert_no_name", "PositiveButton");
  device.Tap("FirstRun/NameInput");
  device.Type("Ma");
  Visit(gallery, device, "DoneButton", "alert_short_name", "PositiveButton");
  device.Type("ya");
  device.Tap("DoneButton");
  gallery.Take(device, "main_menu", 3);
}

void TourProfile(Gallery& gallery, Device& device) {
  Visit(gallery, device, "Badge/AvatarButton", "avatar_picker", "AvatarPicker/UserIcon_05");
  device.Tap("Badge/EditButton");
  gallery.Take(device, "badge_rename");
  device.Press(Key::Enter);
  gallery.Take(device, "alert_same_name");
  device.Tap("PositiveButton");
  device.Tap("ProfileButton");
  gallery.Take(device, "profile");
  Visit(gallery, device, "ProfileScreen/EditButton", "profile_rename", "ProfileScreen/CloseButton");
  Visit(gallery, device, "ShareButton", "share_sheet", "ShareSheet/CloseButton");
}

void TourRulesPage(Gallery& gallery, Device& device, const std::string& name) {
  constexpr float kPage = 1398;  // Three cards.
  const Ref<ScrollView> view = device.Require("Topics")->Get<ScrollView>();
  for (int page = 1;; ++page) {
    gallery.Take(device, name + "_" + std::to_string(page), 0);
    if (view->offset() >= view->MaxOffset()) break;
    ScrollBy(device, "Topics", kPage);
  }
}

void TourSetups(Gallery& gallery, Device& device) {
  Visit(gallery, device, "ComputerButton", "computer_setup", "BackButton");
  Visit(gallery, device, "LocalButton", "local_setup_two", "Players3");
  gallery.Take(device, "local_setup_three");
  Visit(gallery, device, "GreenPlayer/EditButton", "name_keyboard", "Keyboard/CloseButton");
  device.Run(1);
  device.Tap("BackButton");

  Visit(gallery, device, "PipquestButton", "pipquest_setup", "PipquestSetup/RulesButton");
  TourRulesPage(gallery, device, "pipquest_rules");
  device.Tap("PipquestRules/CloseButton");
  device.Tap("PipquestSetup/CloseButton");
}

void TourDialogs(Gallery& gallery, Device& device) {
  device.Tap("Home/RulesButton");
  TourRulesPage(gallery, device, "rules");
  device.Press(Key::Back);
  Visit(gallery, device, "SettingsButton", "settings", "SettingsPanel/CloseButton");
  device.Press(Key::Back);
  gallery.Take(device, "exit_prompt");
  device.Tap("NoButton");

  Visit(gallery, device, "FriendsButton", "friend_rooms", "JoinRoomButton");
  gallery.Take(device, "room_code");
  Visit(gallery, device, "EnterRoomIdScreen/PlayButton", "alert_no_code", "PositiveButton");
  device.Press(Key::Back);

  device.system().isReachable = false;
  Visit(gallery, device, "OnlineButton", "alert_no_internet", "PositiveButton");
  device.system().isReachable = true;
  PlayerProfile::SetCoins(0);
  device.Tap("OnlineButton");
  gallery.Take(device, "alert_no_coins");
}

}  // namespace

void TourMenus(Gallery& gallery) {
  Device device;
  TourFirstRun(gallery, device);
  TourProfile(gallery, device);
  TourSetups(gallery, device);
  TourDialogs(gallery, device);

  device.Restart();
  ReachMainMenu(device);
  device.Tap("ComputerButton");
  device.Tap("LudoButton");
  gallery.Take(device, "loading", 0);

  device.Restart();
  device.DeliverLink("quillory://onlinepvp?roomID=12345");
  gallery.Take(device, "invite");

  device.Restart();
  device.OpenScene([](const Node& scene) {
    AddBackdrop(scene);
    BuildEmojiPicker(scene)->Show();
  });
  gallery.Take(device, "emoji_picker");
}

}  // namespace quillory::sim
