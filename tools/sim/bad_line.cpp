#include "sim/bad_line.h"

#include <algorithm>
#include <cmath>

#include "net/enet_transport.h"
#include "online/network.h"
#include "sim/loopback_address.h"

namespace quillory::sim {

using Clock = BadLine::Clock;

// What one device sent and heard of the room's calls, whichever of its connections carried them.
struct BadLine::Hearing {
  std::optional<net::ActorId> actor;  // Its own, in the room.
  std::vector<Clock::time_point> callsSent;
  std::vector<std::pair<net::ActorId, Clock::time_point>> callsHeard;  // By whose call.
  std::vector<std::pair<net::ActorId, Clock::time_point>> leavesHeard;
  std::vector<Clock::time_point> heard;  // Every message of the ordered stream.
  std::function<void()> beforeNextCall;  // Runs once, before the next call is sent.
};

namespace {

// An ENet connection that notes what passes, for a Hearing.
class HeardConnection final : public net::Connection {
 public:
  HeardConnection(std::unique_ptr<net::Connection> connection, std::shared_ptr<BadLine::Hearing> hearing)
      : connection_(std::move(connection)), hearing_(std::move(hearing)) {}

  std::vector<net::TransportEvent> Poll() override {
    std::vector<net::TransportEvent> events = connection_->Poll();
    const auto now = Clock::now();
    for (const net::TransportEvent& event : events) {
      if (event.kind != net::TransportEvent::Kind::Message || event.isUnreliable) continue;
      hearing_->heard.push_back(now);
      const std::optional<net::Event> decoded = net::DecodeEvent(event.message);
      if (!decoded) continue;
      if (const auto* call = std::get_if<net::event::Called>(&*decoded)) {
        hearing_->callsHeard.emplace_back(call->sender, now);
      } else if (const auto* leave = std::get_if<net::event::PlayerLeft>(&*decoded)) {
        hearing_->leavesHeard.emplace_back(leave->actor, now);
      } else if (const auto* joined = std::get_if<net::event::RoomJoined>(&*decoded)) {
        hearing_->actor = joined->you;
      }
    }
    return events;
  }

  void Send(const net::Bytes& message) override {
    const std::optional<net::Request> request = net::DecodeRequest(message);
    if (request && std::holds_alternative<net::request::Call>(*request)) {
      if (const auto before = std::exchange(hearing_->beforeNextCall, nullptr)) before();
      hearing_->callsSent.push_back(Clock::now());
    }
    connection_->Send(message);
  }

  void SendUnreliable(const net::Bytes& message) override { connection_->SendUnreliable(message); }
  void Close() override { connection_->Close(); }

 private:
  std::unique_ptr<net::Connection> connection_;
  std::shared_ptr<BadLine::Hearing> hearing_;
};

std::uint32_t AddressOf(int seat) { return LoopbackAddress(LoopbackNetwork::Match, seat); }

Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

double Milliseconds(Clock::duration span) {
  return std::round(std::chrono::duration<double, std::milli>(span).count());
}

// The first moment in `moments` at or after `from`, if any.
template <class Moments, class Moment>
std::optional<Clock::time_point> FirstFrom(const Moments& moments, Clock::time_point from, Moment moment) {
  for (const auto& each : moments) {
    if (moment(each) >= from) return moment(each);
  }
  return std::nullopt;
}

Json MillisecondsAfter(std::optional<Clock::time_point> moment, Clock::time_point from) {
  return moment ? Json(Milliseconds(*moment - from)) : Json(nullptr);
}

}  // namespace

BadLine::BadLine(const PlayOptions& options)
    : options_(options),
      server_(net::ServerProgramBesideThisOne(), {}),
      relay_(server_.Address(), {.seed = options.seed}) {
  const SlowRelay::Direction direction{.delay = net::Time(options.oneWayMs),
                                       .jitter = net::Time(options.jitterMs),
                                       .loss = options.lossPercent / 100,
                                       .duplication = options.duplicationPercent / 100};
  for (int seat = 0; seat < options.seats; ++seat) {
    hearings_.push_back(std::make_shared<Hearing>());
    relay_.SetLine(AddressOf(seat), {direction, direction});
    if (options.dropoutSeat == "all" || std::stoi(options.dropoutSeat) == seat + 1) dropped_seats_.push_back(seat);
  }
  if (options.dropoutSeconds == 0) dropped_seats_.clear();
}

BadLine::~BadLine() = default;

std::function<void(App&)> BadLine::Reach(int seat) {
  return [relay = relay_.Address(), hearing = hearings_.at(seat), from = AddressOf(seat)](App& app) {
    app.Provide(std::make_shared<Network>(
        [=] { return std::make_unique<HeardConnection>(net::ConnectOverEnet(relay, from), hearing); }));
  };
}

void BadLine::Look(int seat, bool has_begun) {
  if (dropped_seats_.empty() || seat != dropped_seats_.front() || !has_begun) return;
  const auto now = Clock::now();
  if (!begun_) {
    begun_ = now;
    next_dropout_ = now + Span(options_.dropoutAfterSeconds);
  }
  if (now < next_dropout_ || is_waiting_for_call_) return;
  if (!options_.dropoutAtCall) return StartDropout();
  is_waiting_for_call_ = true;
  hearings_[seat]->beforeNextCall = [this] { StartDropout(); };
}

void BadLine::StartDropout() {
  const auto start = Clock::now();
  const Clock::duration span = Span(options_.dropoutSeconds);
  for (const int seat : dropped_seats_) relay_.DropOut(AddressOf(seat), span, start);
  dropouts_.push_back({dropped_seats_, start, start + span});
  is_waiting_for_call_ = false;
  next_dropout_ =
      options_.dropoutEverySeconds > 0 ? start + Span(options_.dropoutEverySeconds) : Clock::time_point::max();
}

Json BadLine::Summary(const std::vector<std::string>& colours) const {
  Json summary = Json::array();
  for (const Dropout& dropout : dropouts_) summary.push_back(Describe(dropout, colours));
  return summary;
}

// For each seat that dropped out: how many calls it sent in the dropout, how long after the line came back each of the
// others heard its next call (or saw it leave), and how long it took to hear the room again.
Json BadLine::Describe(const Dropout& dropout, const std::vector<std::string>& colours) const {
  Json seats = Json::array();
  for (const int seat : dropout.seats) {
    const Hearing& dropped = *hearings_[seat];
    const auto calls_during = std::ranges::count_if(
        dropped.callsSent, [&](Clock::time_point sent) { return dropout.start <= sent && sent < dropout.end; });
    Json heard_by = Json::object(), left_seen_by = Json::object();
    for (int other = 0; other < std::ssize(hearings_); ++other) {
      if (other == seat || !dropped.actor) continue;
      const auto by_dropped = [&](const auto& heard) {
        return heard.first == *dropped.actor ? heard.second : Clock::time_point::min();
      };
      const Hearing& hearing = *hearings_[other];
      heard_by[colours.at(other)] =
          MillisecondsAfter(FirstFrom(hearing.callsHeard, dropout.end, by_dropped), dropout.end);
      const auto left = FirstFrom(hearing.leavesHeard, dropout.start, by_dropped);
      if (left) left_seen_by[colours.at(other)] = MillisecondsAfter(left, dropout.start);
    }
    const auto is_own = [](Clock::time_point moment) { return moment; };
    Json described = {{"colour", colours.at(seat)},
                      {"calls_during", calls_during},
                      {"heard_by_ms", heard_by},
                      {"heard_room_ms", MillisecondsAfter(FirstFrom(dropped.heard, dropout.end, is_own), dropout.end)}};
    if (!left_seen_by.empty()) described["left_seen_by_ms"] = left_seen_by;
    seats.push_back(described);
  }
  return {{"at_s", std::round(std::chrono::duration<double>(dropout.start - *begun_).count() * 10) / 10},
          {"seconds", options_.dropoutSeconds},
          {"seats", seats}};
}

}  // namespace quillory::sim
