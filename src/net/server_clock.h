// What a client learns from its pings: how slow the line is, and what time it is on the server.
#pragma once

#include <deque>
#include <optional>

#include "net/types.h"

namespace quillory::net {

class ServerClock {
 public:
  bool IsPingDue(Time now) const;
  void NotePing(Time now);
  void NotePong(Time sent, Time server_time, Time now);
  // No answer is expected any more, so waiting for one no longer counts as a slow line.
  void ForgetUnanswered() { unanswered_.clear(); }

  // The last round trip, or the age of the oldest unanswered ping once that is more: it rises during a silence.
  Time Ping(Time now) const;
  Time ServerTime(Time now) const { return now + offset_; }

 private:
  std::optional<Time> last_ping_;
  std::deque<Time> unanswered_;
  Time last_round_trip_{};
  Time best_round_trip_ = Time::max();
  Time offset_{};
};

}  // namespace quillory::net
