// The real room server on loopback, behind a relay that makes each device's line slow, lossy or dropping out, for the
// devices of an online match to reach over ENet in real time. It notes when each device sends and hears the room's
// calls, so that the end line can tell how long a dropout held them up.
#pragma once

#include <memory>
#include <vector>

#include "engine/app.h"
#include "net/server_process.h"
#include "sim/game_watcher.h"
#include "sim/play.h"
#include "sim/slow_relay.h"

namespace quillory::sim {

class BadLine {
 public:
  using Clock = SlowRelay::Clock;

  // Throws std::runtime_error when the server does not start.
  explicit BadLine(const PlayOptions& options);
  BadLine(const BadLine&) = delete;
  BadLine& operator=(const BadLine&) = delete;
  ~BadLine();

  // For Device::Options::prepare: it gives the device of this seat, counted from 0 in the order of joining, a Network
  // that reaches the server through the relay, from a loopback address of the seat's own.
  std::function<void(App&)> Reach(int seat);
  // After each of the seat's frames: starts the dropouts that are due, counting from when its match began.
  void Look(int seat, bool has_begun);

  // Each dropout, by the colours of the seats: when it was, what it held up and for how long.
  Json Summary(const std::vector<std::string>& colours) const;

  // What a device sent and heard.
  struct Hearing;

 private:
  struct Dropout {
    std::vector<int> seats;
    Clock::time_point start;
    Clock::time_point end;
  };

  void StartDropout();
  Json Describe(const Dropout& dropout, const std::vector<std::string>& colours) const;

  PlayOptions options_;
  net::ServerProcess server_;
  SlowRelay relay_;
  std::vector<std::shared_ptr<Hearing>> hearings_;  // By seat.
  std::vector<int> dropped_seats_;
  std::optional<Clock::time_point> begun_;  // The match of the first seat that drops out.
  Clock::time_point next_dropout_;
  bool is_waiting_for_call_ = false;
  std::vector<Dropout> dropouts_;
};

}  // namespace quillory::sim
