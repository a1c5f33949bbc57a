#include "net/server_clock.h"

#include <algorithm>

namespace quillory::net {
namespace {

constexpr Time kPingInterval{1000};

}  // namespace

bool ServerClock::IsPingDue(Time now) const { return !lastPing_ || now - *lastPing_ >= kPingInterval; }

void ServerClock::NotePing(Time now) {
  lastPing_ = now;
  unanswered_.push_back(now);
}

void ServerClock::NotePong(Time sent, Time serverTime, Time now) {
  if (unanswered_.empty() || unanswered_.front() != sent) return;
  unanswered_.pop_front();
  lastRoundTrip_ = now - sent;
  // The quickest trip leaves the least doubt about when the server read its clock.
  if (lastRoundTrip_ > bestRoundTrip_) return;
  bestRoundTrip_ = lastRoundTrip_;
  offset_ = serverTime + lastRoundTrip_ / 2 - now;
}

Time ServerClock::Ping(Time now) const {
  return unanswered_.empty() ? lastRoundTrip_ : std::max(lastRoundTrip_, now - unanswered_.front());
}

}  // namespace quillory::net
