#include "sim/online_match.h"

#include <ostream>

#include "menus/main_menu_script.h"
#include "online/enter_room_id_script.h"
#include "online/network.h"
#include "online/play_with_friend_script.h"
#include "sim/menu_walk.h"

namespace quillory::sim {
namespace {

constexpr std::array kFrameRates{24, 30, 45, 60, 75, 120};

}  // namespace

OnlineMatch::OnlineMatch(const PlayOptions& options, std::ostream* out, const std::string& language)
    : options_(options), line_(options.enet ? std::make_unique<BadLine>(options) : nullptr), party_(options.seed) {
  Random random(options.seed);
  const bool is_uneven = options.delayMs > 0 || options.chaos;
  std::vector<Device*> devices;
  for (int seat = 0; seat < options.seats; ++seat) {
    devices.push_back(&party_.Add({.seed = random.Next(), .prepare = line_ ? line_->Reach(seat) : nullptr},
                                  is_uneven ? 1.0 / random.Pick(kFrameRates) : kFrameSeconds));
    ReachMainMenu(*devices.back(), "Maya", language);
    devices.back()->link().SetDelay({}, std::chrono::milliseconds(options.delayMs));
  }

  if (line_) party_.FollowRealTime();

  // Whatever the chaos, one stays to the result and a second at least to the start.
  const int stayer = random.Below(options.seats);
  const int starter = (stayer + random.Between(1, options.seats - 1)) % options.seats;
  std::string room_code;
  for (int seat = 0; seat < options.seats; ++seat) {
    Device& device = *devices[seat];
    party_.Run(kFrameSeconds);
    Enter(device, room_code);
    const auto is_in_room = [&] {
      return device.app().Service<Network>().InRoom() && device.IsShown(HeroScript::kObjectName);
    };
    party_.RunUntil(is_in_room, "a room");
    room_code = device.app().Service<Network>().Room().name;

    const OnlinePlayer::Temper temper{options.chaos, seat != stayer && seat != starter, seat != stayer};
    players_.emplace_back(device, random.Next(), temper,
                          GameWatcher::Report{seat == 0 ? out : nullptr, "online", options.seed, options.trace});
  }
}

void OnlineMatch::Enter(Device& device, const std::string& room_code) {
  const Ref<MainMenuScript> menu = device.FindComponent<MainMenuScript>();
  if (options_.room == "random") return device.Tap(menu->m_OnLineButton);
  device.Tap(menu->m_PlayWithFriendsButton);
  const Ref<PlayWithFriendScript> panel = device.FindComponent<PlayWithFriendScript>();
  if (room_code.empty()) return device.Tap(panel->m_CreatRoomButton);
  device.Tap(panel->m_JoinRoomButton);
  const Ref<EnterRoomIdScript> dialog = device.FindComponent<EnterRoomIdScript>();
  device.Tap(dialog->m_RoomIdInput->node());
  device.Type(room_code);
  device.Tap(dialog->m_PlayButton);
}

void OnlineMatch::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  for (const double deadline = party_.Seconds() + seconds; !condition();) {
    if (party_.Seconds() > deadline) throw Failure("waited in vain for " + std::string(what));
    const Device& stepped = party_.Step();
    int seat = 0;
    for (OnlinePlayer& each : players_) {
      if (&each.device() != &stepped) {
        ++seat;
        continue;
      }
      each.AfterFrame();
      if (line_) line_->Look(seat, each.watcher().HasBegun());
      break;
    }
  }
}

void OnlineMatch::Run(double seconds) {
  RunUntil([this, end = party_.Seconds() + seconds] { return party_.Seconds() >= end; }, "time to pass");
}

void OnlineMatch::RunToStart() {
  const auto is_past_lobby = [](const OnlinePlayer& each) { return each.HasLeft() || each.watcher().HasBegun(); };
  RunUntil([&] { return std::all_of(players_.begin(), players_.end(), is_past_lobby); }, "the start");
}

void OnlineMatch::RunToEnd() {
  const auto is_done = [](const OnlinePlayer& each) { return each.HasLeft() || each.HasSeenResult(); };
  RunUntil([&] { return std::all_of(players_.begin(), players_.end(), is_done); }, "the result");
}

Json OnlineMatch::Summary() {
  const auto stayer = std::find_if(players_.begin(), players_.end(), std::mem_fn(&OnlinePlayer::HasSeenResult));
  if (stayer == players_.end()) throw Failure("nobody has stayed to the result");
  Json devices = Json::array();
  for (OnlinePlayer& each : players_) {
    if (!each.watcher().HasBegun()) continue;
    devices.push_back(each.Summary());
    if (!each.HasSeenResult()) continue;
    if (each.watcher().order() != stayer->watcher().order() || each.watcher().tokens() != stayer->watcher().tokens()) {
      throw Failure("the devices disagree: " + each.Summary().dump() + " and " + stayer->Summary().dump());
    }
  }
  Json summary = {{"event", "end"},
                  {"order", stayer->watcher().order()},
                  {"frames", stayer->device().app().frame()},
                  {"devices", devices}};
  if (!line_) return summary;
  std::vector<std::string> colours;
  for (OnlinePlayer& each : players_) {
    const std::string colour = each.Summary()["colour"];
    colours.push_back(colour.empty() ? "seat " + std::to_string(colours.size() + 1) : colour);
  }
  summary["dropouts"] = line_->Summary(colours);
  summary["late_ms_most"] = std::round(party_.MostLateness() * 1000);
  return summary;
}

void PlayOnlineMatch(const PlayOptions& options, std::ostream& out) {
  OnlineMatch match(options, &out);
  match.RunToEnd();
  out << match.Summary().dump() << '\n';
}

}  // namespace quillory::sim
