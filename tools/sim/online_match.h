// Online matches: one device a seat and a room server, over the in-memory transport on virtual time, or over ENet
// through a bad line in real time.
#pragma once

#include <iosfwd>
#include <list>

#include "sim/bad_line.h"
#include "sim/online_player.h"
#include "sim/party.h"
#include "sim/play.h"

namespace quillory::sim {

class OnlineMatch {
 public:
  // Brings every device through the menus into one room. The first to join tells `out` what it sees, if that is set.
  OnlineMatch(const PlayOptions& options, std::ostream* out = nullptr, const std::string& language = "");

  // In the order of joining.
  OnlinePlayer& player(int index) { return *std::next(players_.begin(), index); }
  Party& party() { return party_; }

  // The players bet, tap Go and play. Throws Failure when a device stalls, or when the real seconds run out.
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 3 * 3600);
  void Run(double seconds);
  void RunToStart();
  // Until each player has left or sees the result.
  void RunToEnd();
  // The closing line. Throws Failure when the devices that stayed disagree.
  Json Summary();

 private:
  void Enter(Device& device, const std::string& room_code);

  PlayOptions options_;
  std::unique_ptr<BadLine> line_;  // With --enet; it outlives the devices, which close their connections through it.
  Party party_;
  std::list<OnlinePlayer> players_;
};

void PlayOnlineMatch(const PlayOptions& options, std::ostream& out);

}  // namespace quillory::sim
