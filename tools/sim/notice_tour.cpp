// The tour of the notices that tell the player what has gone wrong with the files of their data, each brought about
// as a player would meet it: a file changed or broken by hand, or a data folder that takes no write.
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "platform/data_troubles.h"
#include "sim/menu_walk.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// The language was lost with the rest, so the player chooses it again first.
void ChooseLanguageAgain(Gallery& gallery, Device& device) {
  if (!gallery.language().empty()) PickLanguage(device, gallery.language());
  device.Tap("LanguageScreen/ContinueButton");
}

void TakeNotice(Gallery& gallery, Device& device, const std::string& name) {
  device.WaitFor("DataNoticeDialog");
  gallery.Take(device, name);
  device.Tap("DataNoticeDialog/OkButton");
}

void RestartWithEntry(Device& device, const std::string& key, const nlohmann::json& value) {
  const std::filesystem::path file = device.folder() / "preferences.json";
  nlohmann::json profile = nlohmann::json::parse(*ReadFile(file));
  profile[key] = value;
  WriteFileAtomically(file, profile.dump());
  device.Restart();
}

}  // namespace

void TourNotices(Gallery& gallery) {
  Device device;
  ReachMainMenu(device, "Maya", gallery.language());
  RestartWithEntry(device, "COINS", "lots");
  TakeNotice(gallery, device, "notice_coins_damaged");
  RestartWithEntry(device, "odd", nlohmann::json::array());
  TakeNotice(gallery, device, "notice_partly_damaged");

  WriteFileAtomically(device.folder() / "config.json", "{\"server\": ");
  device.Restart();
  TakeNotice(gallery, device, "notice_settings");
  remove(device.folder() / "config.json");

  // A named pipe that nobody writes to, which a plain read would wait on for good.
  mkfifo((device.folder() / "config.json").c_str(), 0644);
  device.Restart();
  TakeNotice(gallery, device, "notice_left_alone");
  remove(device.folder() / "config.json");

  WriteFileAtomically(device.folder() / "preferences.json", "{\"COINS\": 43");  // Cut short: nothing can be read.
  device.Restart();
  ChooseLanguageAgain(gallery, device);
  TakeNotice(gallery, device, "notice_profile_damaged");

  remove_all(device.folder());
  WriteFileAtomically(device.folder(), "a file where the data folder should be");
  device.Restart();
  ChooseLanguageAgain(gallery, device);
  TakeNotice(gallery, device, "notice_cannot_save");

  // The program tells this when it cannot make its data folder, which a device of the simulator is given made.
  device.app().Service<DataTroubles>().Report(
      {DataTroubles::Cause::CannotMakeFolder, device.folder() / "read-only" / "quillory"});
  TakeNotice(gallery, device, "notice_cannot_make_folder");
}

}  // namespace quillory::sim
