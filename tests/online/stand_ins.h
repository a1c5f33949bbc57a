// The real friend-room dialogs and the real lobby in bare scenes, with seats that only take notes.
#pragma once

#include "base/player_profile.h"
#include "base/settings.h"
#include "online/network.h"
#include "online/online_session.h"
#include "scenes/launch.h"
#include "scenes/online_friends.h"
#include "scenes/online_lobby.h"
#include "scenes/online_match.h"
#include "scenes/sounds.h"
#include "scenes/theme.h"
#include "sim/party.h"

namespace quillory {

// What has happened on one device.
struct MatchNotes {
  // A list and not a single value, so that a start that comes twice shows up.
  std::vector<std::int64_t> starts;
  std::vector<int> seating;  // By actor number.
  std::vector<std::string> heard;
  Ref<HeroScript> own;
  bool isSettled = false;
};

// Takes the place of a real seat in the match: it plugs into the same callbacks as the game would,
// but turns each one into a line in the notes of the device it runs on.
class NotingSeat : public Component, public OnlineSeat {
 public:
  // Moves the player's object from the lobby under this seat. The order of the calls to Take
  // becomes the seating that tests compare between devices.
  void Take(const Ref<HeroScript>& hero) {
    const auto note = [](std::string what) { State<MatchNotes>().heard.push_back(std::move(what)); };
    hero->node()->SetParent(node());
    hero->HideLobbyParts();
    hero->playerScript = this;
    hero->_CallbackRollDaiOn = [=](int number) { note("roll " + std::to_string(number)); };
    hero->_PlayerCallBackRPC = [=](int number) { note("hand over " + std::to_string(number)); };
    hero->_CallbackTimeOver = [=](int) { note("time over"); };
    hero->_PlayEmojiCallBackRPC = [=](const std::string& emoji) { note("emoji " + emoji); };
    // Token 3 alone is connected, so a test that wants a tap to be noted must use that one.
    hero->CallbackGotuOn(3) = [=](const std::string& token) { note("token " + token); };
    State<MatchNotes>().seating.push_back(hero->ownerId());
    if (hero->isMine) State<MatchNotes>().own = hero;
  }

  void RemodePhotnPlayer(int ownerId) override {
    State<MatchNotes>().heard.push_back("left " + std::to_string(ownerId));
  }
  void SettleLeaving() override { State<MatchNotes>().isSettled = true; }
};

inline void BuildStandInMenu(const Node& scene) {
  AddLaunch(scene);
  AddBackdrop(scene);
  const auto dialog = BuildRoomCodeDialog(scene, SharedSoundManager());
  BuildFriendRoomPanel(scene, SharedSoundManager(), dialog->node())->Show();
}

// The lobby is shown at once, while the connection dot waits for the start.
inline void BuildStandInMatch(const Node& scene) {
  AddBackdrop(scene);
  BuildInfoPanel(scene, SharedSoundManager());
  BuildDisconnectedNotice(scene, SharedSoundManager());
  const auto dot = BuildConnectionDot(scene, {0, -300});
  const auto lobby = BuildLobby(scene, SharedSoundManager());
  lobby->Show();
  lobby->_Callback = [=](std::int64_t start) {
    State<MatchNotes>().starts.push_back(start);
    // The exchange empties the shared map before the seats are filled, so no player is left in it
    // to be seated again by a later start.
    for (const auto& [actor, object] : std::exchange(Settings::dicPhotonPlayers(), {})) {
      scene->AddChild("Seat")->Add<NotingSeat>()->Take(object->Get<HeroScript>());
    }
    lobby->Hide();
    dot->Show();
  };
}

inline sim::Device::Options StandInOptions(std::uint64_t seed) {
  return {.seed = seed, .scene = Constants::kMainMenuScene, .prepare = [](App& app) {
            app.DefineScene(Constants::kMainMenuScene, BuildStandInMenu);
            app.DefineScene(Constants::kLudoScene, BuildStandInMatch);
          }};
}

}  // namespace quillory
