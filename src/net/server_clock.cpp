#include "net/server_clock.h"

#include <algorithm>

namespace quillory::net {
namespace {

constexpr Time kPingInterval{1000};

}  // namespace

bool ServerClock::IsPingDue(Time now) const { return !last_ping_ || now - *last_ping_ >= kPingInterval; }

void ServerClock::NotePing(Time now) {
  last_ping_ = now;
  unanswered_.push_back(now);
}

void ServerClock::NotePong(Time sent, Time server_time, Time now) {
  if (unanswered_.empty() || unanswered_.front() != sent) return;
  unanswered_.pop_front();
  last_round_trip_ = now - sent;
  // The quickest trip leaves the least doubt about when the server read its clock.
  if (last_round_trip_ > best_round_trip_) return;
  best_round_trip_ = last_round_trip_;
  offset_ = server_time + last_round_trip_ / 2 - now;
}

Time ServerClock::Ping(Time now) const {
  return unanswered_.empty() ? last_round_trip_ : std::max(last_round_trip_, now - unanswered_.front());
}

}  // namespace quillory::net
