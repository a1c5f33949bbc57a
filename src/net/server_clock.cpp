#include "net/server_clock.h"

#include <algorithm>
#include <cmath>

namespace quillory::net {
namespace {

constexpr Time kPingInterval{250};
// Older pings, sent 10 s ago and more, are taken for lost, so that the list stays short.
constexpr std::size_t kMostUnanswered = 40;
// Each answered round trip moves the estimate by this share of the difference, as a networking library smooths its
// round-trip time. At four answers a second the estimate follows a line that has changed within some 8 s, and a few
// slow trips in a row, which a jittery mobile line has all the time, move it only a little.
constexpr double kSmoothing = 1.0 / 32;

}  // namespace

bool ServerClock::IsPingDue(Time now) const { return !last_ping_ || now - *last_ping_ >= kPingInterval; }

void ServerClock::NotePing(Time now) {
  last_ping_ = now;
  unanswered_.push_back(now);
  if (unanswered_.size() > kMostUnanswered) unanswered_.pop_front();
}

// Answers that arrive together tell of the line as it is now: a line that held everything for a few seconds and then
// let it all through at once is fast again, and only the newest of them, the quickest trip, counts.
void ServerClock::NoteAnswers(std::span<const Answer> answers, Time now) {
  std::optional<Answer> newest;
  for (const Answer& answer : answers) {
    // Pings may be answered out of their order, or twice; only the first answer to one of ours counts.
    const auto found = std::ranges::find(unanswered_, answer.sent);
    if (found == unanswered_.end()) continue;
    unanswered_.erase(found);
    if (!newest || answer.sent > newest->sent) newest = answer;
  }
  if (!newest) return;
  const Time round_trip = std::max(now - newest->sent, Time{});
  const auto sample = static_cast<double>(round_trip.count());
  smoothed_ms_ = smoothed_ms_ ? *smoothed_ms_ + kSmoothing * (sample - *smoothed_ms_) : sample;
  // The quickest trip leaves the least doubt about when the server read its clock.
  if (round_trip > best_round_trip_) return;
  best_round_trip_ = round_trip;
  offset_ = newest->serverTime + round_trip / 2 - now;
}

Time ServerClock::Ping() const { return Time(std::llround(smoothed_ms_.value_or(0))); }

}  // namespace quillory::net
