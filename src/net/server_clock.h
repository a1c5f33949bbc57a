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
  void NotePong(Time sent, Time serverTime, Time now);

  // The last round trip, or the age of the oldest unanswered ping once that is more: it rises during a silence.
  Time Ping(Time now) const;
  Time ServerTime(Time now) const { return now + offset_; }

 private:
  std::optional<Time> lastPing_;
  std::deque<Time> unanswered_;
  Time lastRoundTrip_{};
  Time bestRoundTrip_ = Time::max();
  Time offset_{};
};

}  // namespace quillory::net
