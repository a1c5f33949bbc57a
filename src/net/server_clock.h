// What a client learns from its pings: how long a round trip takes, and what time it is on the server.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "net/types.h"

namespace quillory::net {

class ServerClock {
 public:
  // The server's answer to a ping.
  struct Answer {
    Time sent{};  // The ping's own time.
    Time serverTime{};
  };

  bool IsPingDue(Time now) const;
  void NotePing(Time now);
  // The answers that arrived together, in any order.
  void NoteAnswers(std::span<const Answer> answers, Time now);

  // The round trip, smoothed over the pings that were answered; 0 before the first answer. A ping that is lost, or
  // still on its way, changes nothing, so a few seconds without an answer do not read as a slow line.
  Time Ping() const;
  Time ServerTime(Time now) const { return now + offset_; }

 private:
  std::optional<Time> last_ping_;
  std::deque<Time> unanswered_;  // When each was sent, the oldest first; only the last few are kept.
  std::optional<double> smoothed_ms_;
  Time best_round_trip_ = Time::max();
  Time offset_{};
};

}  // namespace quillory::net
