// The invite that a friend room's Share button sends.
#include <fmt/core.h>

#include "app/game_analytics_manager.h"
#include "online/online_container_script.h"
#include "platform/config.h"
#include "platform/dialogs.h"

namespace quillory {
namespace {

std::string MatchInviteText(const std::string& code) {
  const Config& config = Service<Config>();
  // The arguments are numbered, so their order matters: {2} fills both the link's roomID and the
  // code to type by hand, and {3} is the version that the lobby itself connects with.
  return fmt::format(
      "Quillory : Match Invite\n\n"
      "I want to play Quillory multiplayer with you! Please install from \nAndroid :  {0}\n\n"
      "Join using this link:\n{1}/deeplink/quillory/?roomID={2}\n\n"
      "Start the game and go to Play with Friends option and select Join Room option and enter room code \"{2}\"\n\n"
      "This room code will be expired in 5-7 minutes. Server version : v{3}",
      config.String("storeLink"), config.String("webAddress"), code, OnLineContainerScript::SFSVersion);
}

}  // namespace

void OnLineContainerScript::ShareButtonTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kShareRoomId);
  soundManager->PlayTap();
  StartRoutine(ShareInvite());
}

// Reads sRoomCode only once the routine resumes. In friend mode FindRoom sets it, from a fresh
// draw or from the profile's code.
Routine OnLineContainerScript::ShareInvite() {
  co_await EndOfFrame();
  Service<Dialogs>().ShowShareSheet("Install and Play Quillory", MatchInviteText(sRoomCode));
}

}  // namespace quillory
