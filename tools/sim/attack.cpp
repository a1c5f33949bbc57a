#include "sim/attack.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "base/constants.h"
#include "net/enet_datagrams.h"
#include "net/server_process.h"
#include "net/wire.h"
#include "online/online_container_script.h"
#include "sim/bare_peer.h"
#include "sim/crowd.h"
#include "sim/handshake_flood.h"
#include "sim/loopback_address.h"
#include "sim/mover.h"
#include "sim/slow_relay.h"
#include "sim/spoofed_flood.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;

constexpr const char* kGameVersion = "load";
constexpr auto kShutOut = 30s;          // A newcomer who is not in the lobby this long after its first try is shut out.
constexpr auto kWithin = 3s;            // What a newcomer should wait at most.
constexpr auto kMatchInterval = 250ms;  // Between two calls of each member of the match.
constexpr auto kStragglerWait = 3s;     // For the last calls of the match to arrive.
constexpr auto kSeatLimit = 10s;        // For a member to be in its room.
constexpr auto kLongest = 1h;           // For a case to come to its end by itself.
// One thread sends some 320,000 requests or 370,000 empty datagrams a second to the server on loopback, and this many
// without falling behind.
constexpr int kPerThread = 200'000;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::vector<std::uint32_t> Addresses(LoopbackNetwork network, int count) {
  std::vector<std::uint32_t> addresses;
  for (int index = 0; index < count; ++index) addresses.push_back(LoopbackAddress(network, index));
  return addresses;
}

std::string Counts(const std::map<std::string, int>& counts) {
  std::string list;
  for (const auto& [what, count] : counts) list += fmt::format("{}\"{}\":{}", list.empty() ? "" : ",", what, count);
  return "{" + list + "}";
}

// The lobby waits this long, on the game's time, before it connects again: after a server that did not answer for
// 10 s, and after one that said that it was full or had too many of the network's devices. It comes back at once when
// it was let go for idling.
Clock::duration LobbyWait(net::DisconnectCause cause) {
  using enum net::DisconnectCause;
  if (cause == Idle) return {};
  const float game_seconds =
      cause == Unreachable ? OnLineContainerScript::kUnreachableRetry : OnLineContainerScript::kBusyServerRetry;
  return Span(game_seconds / Constants::OnLineGameSpeed);
}

// Someone who opens the lobby: the device connects, and connects afresh, as the lobby does, until it is in.
class Newcomer final : public CrowdClient {
 public:
  Newcomer(Crowd& crowd, const net::Endpoint& server, std::uint32_t from) : CrowdClient(crowd, server, from) {}

  // From the first try to the lobby.
  const std::optional<Clock::duration>& Wait() const { return in_; }
  bool IsSettled() const { return in_ || Age() > kShutOut; }
  const std::map<std::string, int>& Failures() const { return failures_; }

 private:
  void OnServe() override {
    if (!again_at_ || Clock::now() < *again_at_) return;
    again_at_.reset();
    if (!IsSettled()) Client().Connect(kGameVersion, net::RealTime());
  }
  void OnConnected() override { Client().JoinLobby(); }
  void OnLobbyJoined() override {
    if (!in_) in_ = Age();
  }
  void OnConnectFailed(net::DisconnectCause cause) override { TryAgain(cause); }
  void OnConnectionLost(net::DisconnectCause cause) override {
    if (!in_) TryAgain(cause);
  }

  void TryAgain(net::DisconnectCause cause) {
    ++failures_[net::Describe(cause)];
    again_at_ = Clock::now() + LobbyWait(cause);
    WakeAt(*again_at_);
  }

  std::optional<Clock::duration> in_;
  std::optional<Clock::time_point> again_at_;
  std::map<std::string, int> failures_;
};

// Newcomers who come one at a time, each from an address of its own unless told otherwise.
class Newcomers {
 public:
  using From = std::function<std::uint32_t(int)>;

  Newcomers(
      Crowd& crowd, net::Endpoint server, int count, Clock::duration every,
      From from = [](int index) { return LoopbackAddress(LoopbackNetwork::Newcomers, index); })
      : crowd_(crowd), server_(std::move(server)), count_(count), every_(every), from_(std::move(from)) {}

  // Brings those who are due by now, the first at `start`.
  void KeepUp(Clock::time_point start) {
    while (std::ssize(newcomers_) < count_ && Clock::now() >= start + every_ * std::ssize(newcomers_)) {
      newcomers_.push_back(&crowd_.Add<Newcomer>(server_, from_(static_cast<int>(newcomers_.size()))));
    }
  }
  bool AreSettled() const {
    return std::ssize(newcomers_) == count_ && std::ranges::all_of(newcomers_, &Newcomer::IsSettled);
  }

  std::string Json() const {
    int in = 0, within = 0;
    double slowest_ms = 0;
    std::string each;
    std::map<std::string, int> failures;
    for (const Newcomer* newcomer : newcomers_) {
      const auto& wait = newcomer->Wait();
      in += wait ? 1 : 0;
      within += wait && *wait <= kWithin ? 1 : 0;
      if (wait) slowest_ms = std::max(slowest_ms, Ms(*wait));
      each += fmt::format("{}{}", each.empty() ? "" : ",", wait ? fmt::format("{:.0f}", Ms(*wait)) : "null");
      for (const auto& [cause, count] : newcomer->Failures()) failures[cause] += count;
    }
    return fmt::format(R"("newcomers":{},"in":{},"shut_out":{},"in_within_3s":{},"slowest_ms":{:.0f},)"
                       R"("each_ms":[{}],"failed_tries":{})",
                       newcomers_.size(), in, std::ssize(newcomers_) - in, within, slowest_ms, each, Counts(failures));
  }

 private:
  Crowd& crowd_;
  net::Endpoint server_;
  int count_;
  Clock::duration every_;
  From from_;
  std::vector<Newcomer*> newcomers_;
};

// A room of real clients who call all the time, each from an address of its own, beside the attack.
class Match {
 public:
  Match(Crowd& crowd, const net::Endpoint& server, int players) {
    for (int seat = 0; seat < players; ++seat) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Match, seat);
      movers_.push_back(&crowd.Add<Mover>(server, from, "match", seat == 0, kMatchInterval));
      if (!crowd.ServeUntil(kSeatLimit, [&] { return movers_.back()->InRoom(); })) {
        throw std::runtime_error("the match did not come together");
      }
    }
    for (Mover* mover : movers_) mover->StartMoving();
  }

  // And waits for the calls under way.
  void Stop(Crowd& crowd) {
    for (Mover* mover : movers_) mover->StopMoving();
    crowd.ServeUntil(kStragglerWait, [&] { return Lost() == 0; });
  }

  std::string Json() const {
    int sent = 0, cut = 0;
    double worst_ms = 0;
    for (const Mover* mover : movers_) {
      sent += mover->Sent();
      cut += mover->IsCut() ? 1 : 0;
      if (!mover->DelaysMs().empty()) worst_ms = std::max(worst_ms, std::ranges::max(mover->DelaysMs()));
    }
    return fmt::format(R"("match_players":{},"match_calls":{},"match_lost":{},"match_worst_ms":{:.1f},"match_cut":{})",
                       movers_.size(), sent, Lost(), worst_ms, cut);
  }

 private:
  // Arrivals that were due at the others and never came.
  std::int64_t Lost() const {
    std::int64_t due = 0, arrived = 0;
    for (const Mover* mover : movers_) {
      due += std::int64_t{mover->Sent()} * (std::ssize(movers_) - 1);
      arrived += std::ssize(mover->DelaysMs());
    }
    return due - arrived;
  }

  std::vector<Mover*> movers_;
};

// Requests for a connection from addresses of our own that bring back the cookies answered to them, each time with a
// connection id of its own: each passes the server's gate, as a class's would, and costs it a handshake that is never
// completed.
class CookieBearers {
 public:
  CookieBearers(const net::Endpoint& server, int addresses, int each_per_second)
      : server_{AF_INET, htons(server.port), {server.NumericHost().value()}}, each_per_second_(each_per_second) {
    for (const std::uint32_t from : Addresses(LoopbackNetwork::Crowd, addresses)) bearers_.push_back({SocketAt(from)});
  }
  CookieBearers(const CookieBearers&) = delete;
  CookieBearers& operator=(const CookieBearers&) = delete;
  ~CookieBearers() {
    for (const Bearer& bearer : bearers_) close(bearer.socket);
  }

  // Sends what is due `elapsed` after the start, and takes in the answers.
  void KeepUp(Clock::duration elapsed) {
    // A cookie is fresh for 10 to 20 s; a new one is asked for well before.
    constexpr auto kCookieLife = 5s;
    const auto due = static_cast<int>(each_per_second_ * elapsed / 1s);
    for (Bearer& bearer : bearers_) {
      std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> answer;
      for (ssize_t size; (size = recv(bearer.socket, answer.data(), answer.size(), 0)) >= 0;) {
        const auto reply = net::ReadHandshakeReply(std::span(answer).first(static_cast<std::size_t>(size)));
        if (reply && reply->kind == net::HandshakeReply::kCookie) bearer.cookie = reply->cookie, ++cookies_;
      }
      if (Clock::now() - bearer.asked > kCookieLife) {
        bearer.asked = Clock::now();
        Send(bearer, 0);
      }
      for (; bearer.sent < due && bearer.cookie != 0; ++bearer.sent, ++sent_) Send(bearer, bearer.cookie);
    }
  }
  std::int64_t Sent() const { return sent_; }
  std::int64_t Cookies() const { return cookies_; }

 private:
  struct Bearer {
    int socket = -1;
    std::uint32_t cookie = 0;  // In network byte order; 0 before the first.
    Clock::time_point asked{};
    int sent = 0;
  };

  void Send(const Bearer& bearer, std::uint32_t cookie) {
    const net::ConnectDatagram request = net::MakeConnectRequest(++last_id_, cookie);
    sendto(bearer.socket, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
  }

  sockaddr_in server_;
  int each_per_second_;
  std::vector<Bearer> bearers_;
  std::uint32_t last_id_ = 0;
  std::int64_t sent_ = 0;
  std::int64_t cookies_ = 0;
};

// A member of a room that never acknowledges what it is sent. It keeps itself alive with a datagram every period that
// acknowledges a message it was never sent, so that ENet still hears it, and pings, so that the server does: whatever
// the server sends again for it, it draws.
class DeafMember {
 public:
  DeafMember(const net::Endpoint& server, std::uint32_t from, std::string room, Clock::duration period)
      : peer_(server, from), room_(std::move(room)), period_(period) {}

  void Serve() {
    if (!is_deaf_) return Talk();
    Listen();
    if (Clock::now() >= next_word_) Speak();
  }
  bool IsDeaf() const { return is_deaf_; }
  net::ActorId Actor() const { return actor_; }
  Clock::duration Period() const { return period_; }
  // Bytes that reached it since it went deaf, and that it sent.
  std::int64_t Pulled() const { return pulled_; }
  std::int64_t Spent() const { return spent_; }

 private:
  // Until it is in its room it is an ordinary member, who acknowledges what comes.
  void Talk() {
    if (!peer_.is_connected) {
      if (!peer_.IsConnected()) return;
      Say(net::request::Hello{.gameVersion = kGameVersion});
    }
    ENetEvent event;
    while (!is_deaf_ && enet_host_service(peer_.host.get(), &event, 0) > 0) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      const std::optional<net::Event> said = net::DecodeEvent({event.packet->data, event.packet->dataLength});
      enet_packet_destroy(event.packet);
      if (!said) continue;
      if (std::holds_alternative<net::event::Welcome>(*said)) Say(net::request::JoinLobby{});
      if (std::holds_alternative<net::event::LobbyJoined>(*said)) Say(net::request::JoinRoom{room_});
      if (std::holds_alternative<net::event::JoinFailed>(*said)) throw std::runtime_error("a member was refused");
      if (const auto* joined = std::get_if<net::event::RoomJoined>(&*said)) {
        actor_ = joined->you;
        is_deaf_ = true;
        next_word_ = Clock::now() + period_;
      }
    }
    enet_host_flush(peer_.host.get());
  }

  void Say(const net::Request& request) {
    const net::Bytes bytes = net::Encode(request);
    enet_peer_send(peer_.peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  // Reads what comes before ENet can, and notes the server's clock from it.
  void Listen() {
    const enet_uint16 their_time = peer_.latestTheirTime;
    const std::size_t bytes = peer_.Drain();
    pulled_ += static_cast<std::int64_t>(bytes);
    if (bytes > 0 && peer_.latestTheirTime != their_time) heard_at_ = Clock::now();
  }

  // The acknowledgement carries the server's time as it is now, so that the server measures a round trip of a
  // millisecond or so, as it would of a member that acknowledged at once.
  void Speak() {
    next_word_ += period_;
    const net::Bytes ping = net::Encode(net::request::Ping{net::RealTime()});
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - heard_at_);
    spent_ += static_cast<std::int64_t>(
        peer_.AcknowledgeNothing(static_cast<enet_uint16>(peer_.latestTheirTime + since.count()), ping));
  }

  BarePeer peer_;
  std::string room_;
  Clock::duration period_;
  bool is_deaf_ = false;
  net::ActorId actor_ = 0;
  Clock::time_point next_word_{};
  Clock::time_point heard_at_ = Clock::now();  // When the latest of the server's times came.
  std::int64_t pulled_ = 0;
  std::int64_t spent_ = 0;
};

std::string FloodJson(const char* name, const SpoofedFlood& flood) {
  return fmt::format(R"("{0}_sent":{1},"{0}_rate":{2:.0f},"{0}_answered":{3})", name, flood.Sent(), flood.Rate(),
                     flood.Answered());
}

class Run {
 public:
  explicit Run(const AttackOptions& options) : options_(options), server_(net::ServerProgramBesideThisOne(), {}) {
    AllowManySockets();
  }

  // Empty datagrams fill the socket by which the bells ring, beside requests that bring their cookies; newcomers come
  // afterwards.
  std::string LostRing() {
    const auto span = std::chrono::seconds(Or(options_.seconds, 10));
    const Clock::duration after = Span(Or(options_.afterSeconds, 5.0));
    Match match(crowd_, server_.Address(), options_.matchPlayers);
    SpoofedFlood empty(server_.Address(), FloodOptions(SpoofedFlood::Kind::Empty, 100'000, 1'000, 2));
    CookieBearers real(server_.Address(), options_.realAddresses, options_.realRate);
    const auto start = Clock::now();
    crowd_.ServeUntil(kLongest, [&] {
      real.KeepUp(Clock::now() - start);
      return Clock::now() - start >= span;
    });
    empty.Stop();
    const auto flood_end = Clock::now();
    Newcomers newcomers(crowd_, server_.Address(), Or(options_.newcomers, 20), Span(Or(options_.everySeconds, 1.0)));
    crowd_.ServeUntil(kLongest, [&] {
      newcomers.KeepUp(flood_end + after);
      return newcomers.AreSettled();
    });
    match.Stop(crowd_);
    return Line(fmt::format(R"("flood_s":{},{},"real_addresses":{},"real_each_per_second":{},"real_sent":{},)"
                            R"("real_cookies":{},"after_s":{:.1f},{},{})",
                            span.count(), FloodJson("empty", empty), options_.realAddresses, options_.realRate,
                            real.Sent(), real.Cookies(), std::chrono::duration<double>(after).count(), newcomers.Json(),
                            match.Json()));
  }

  // Empty datagrams beside a match and newcomers who come while they last.
  std::string Empty() {
    const auto span = std::chrono::seconds(Or(options_.seconds, 25));
    const Clock::duration every = Span(Or(options_.everySeconds, 1.0));
    Match match(crowd_, server_.Address(), options_.matchPlayers);
    SpoofedFlood empty(server_.Address(), FloodOptions(SpoofedFlood::Kind::Empty, 100'000, 1'000, 2));
    Newcomers newcomers(crowd_, server_.Address(), Or(options_.newcomers, 20), every);
    const auto start = Clock::now();
    crowd_.ServeUntil(kLongest, [&] {
      newcomers.KeepUp(start + every);
      if (Clock::now() - start >= span) empty.Stop();
      return Clock::now() - start >= span && newcomers.AreSettled();
    });
    empty.Stop();
    match.Stop(crowd_);
    return Line(fmt::format(R"("flood_s":{},"addresses":{},{},{},{})", span.count(), Or(options_.addresses, 1'000),
                            FloodJson("empty", empty), newcomers.Json(), match.Json()));
  }

  // Members who never acknowledge what they are sent and come back every so often, in rooms where another member
  // calls all the time: by default two side by side, one just after ENet's wait for a silence and one just before.
  std::string Resend() {
    constexpr int kSeats = net::RoomOptions{}.maxPlayers;  // A caller's and its members'.
    constexpr auto kCallInterval = 300ms;
    constexpr std::size_t kCallBytes = 960;  // So that what a member holds stays within the server's bound for 30 s.
    const auto span = std::chrono::seconds(Or(options_.seconds, 30));
    std::vector<Clock::duration> periods = {1100ms, 900ms};
    if (options_.members > 0) periods.assign(options_.members, std::chrono::milliseconds(options_.periodMs));
    const bool is_pair = options_.members <= 0;
    Match match(crowd_, server_.Address(), options_.matchPlayers);

    std::vector<Mover*> callers;
    std::vector<std::unique_ptr<DeafMember>> members;
    for (std::size_t index = 0; index < periods.size(); ++index) {
      const int room = static_cast<int>(index) / (kSeats - 1);
      const std::string name = fmt::format("deaf {}", room);
      if (std::ssize(callers) == room) {
        const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Players, room);
        callers.push_back(&crowd_.Add<Mover>(server_.Address(), from, name, true, kCallInterval, kCallBytes));
        if (!crowd_.ServeUntil(kSeatLimit, [&] { return callers.back()->InRoom(); })) {
          throw std::runtime_error("a caller did not get its room");
        }
      }
      // The pair come from two addresses; the many from one.
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Flood, is_pair ? static_cast<int>(index) : 0);
      DeafMember& member =
          *members.emplace_back(std::make_unique<DeafMember>(server_.Address(), from, name, periods[index]));
      if (!crowd_.ServeUntil(kSeatLimit, [&] {
            for (const auto& each : members) each->Serve();
            return member.IsDeaf();
          })) {
        throw std::runtime_error("a member did not get into its room");
      }
    }
    std::vector<std::int64_t> pulled_before, spent_before;
    for (const auto& member : members) {
      pulled_before.push_back(member->Pulled());
      spent_before.push_back(member->Spent());
    }
    for (Mover* caller : callers) caller->StartMoving();
    crowd_.ServeUntil(kLongest, [&, end = Clock::now() + span] {
      for (const auto& member : members) member->Serve();
      return Clock::now() >= end;
    });
    for (Mover* caller : callers) caller->StopMoving();

    struct Tally {
      int members = 0, cut = 0;
      std::int64_t pulled = 0, spent = 0;
    };
    std::map<Clock::duration, Tally, std::greater<>> by_period;
    for (std::size_t index = 0; index < members.size(); ++index) {
      const DeafMember& member = *members[index];
      Tally& tally = by_period[member.Period()];
      ++tally.members;
      tally.pulled += member.Pulled() - pulled_before[index];
      tally.spent += member.Spent() - spent_before[index];
      const Mover& caller = *callers[index / (kSeats - 1)];
      tally.cut += caller.InRoom() && caller.Client().Room().Find(member.Actor()) ? 0 : 1;
    }
    std::string periods_json;
    const double seconds = std::chrono::duration<double>(span).count();
    for (const auto& [period, tally] : by_period) {
      periods_json += fmt::format(
          R"({}{{"period_ms":{},"members":{},"pulled_bytes":{},"sent_bytes":{},"pulled_mib_per_s":{:.3f},)"
          R"("pulled_over_sent":{:.0f},"cut":{}}})",
          periods_json.empty() ? "" : ",", std::chrono::duration_cast<std::chrono::milliseconds>(period).count(),
          tally.members, tally.pulled, tally.spent, static_cast<double>(tally.pulled) / seconds / (1 << 20),
          static_cast<double>(tally.pulled) / std::max<std::int64_t>(tally.spent, 1), tally.cut);
    }
    const std::string ratio = by_period.size() == 2
                                  ? fmt::format(R"(,"late_over_early":{:.1f})",
                                                static_cast<double>(by_period.begin()->second.pulled) /
                                                    std::max<std::int64_t>(by_period.rbegin()->second.pulled, 1))
                                  : "";
    match.Stop(crowd_);
    return Line(fmt::format(R"("watched_s":{},"call_interval_ms":{},"call_bytes":{},"by_period":[{}]{},{})",
                            span.count(), kCallInterval.count(), kCallBytes, periods_json, ratio, match.Json()));
  }

  // First requests, or first requests and made-up cookies, from many made-up addresses beside a match, newcomers,
  // and honest addresses that ask twice a second for the first 20 s.
  std::string Spoofed() {
    constexpr auto kHonestSpan = 20s;
    constexpr int kHonestEachSecond = 2;
    constexpr auto kHonestLook = 100ms;  // Between two readings of what the honest addresses were answered.
    const Clock::duration every = Span(Or(options_.everySeconds, 1.5));
    const auto kind = options_.kind == "mixed" ? SpoofedFlood::Kind::Mixed : SpoofedFlood::Kind::FirstRequests;
    Match match(crowd_, server_.Address(), options_.matchPlayers);
    std::optional<HandshakeFlood> honest;
    if (options_.honest > 0) honest.emplace(server_.Address(), Addresses(LoopbackNetwork::Crowd, options_.honest));
    SpoofedFlood flood(server_.Address(), FloodOptions(kind, 300'000, 10'000, 4));
    Newcomers newcomers(crowd_, server_.Address(), Or(options_.newcomers, 20), every);
    const auto start = Clock::now();
    auto next_look = start;
    crowd_.ServeUntil(kLongest, [&] {
      const auto elapsed = Clock::now() - start;
      newcomers.KeepUp(start + every);
      if (honest && elapsed < kHonestSpan) {
        honest->Send(static_cast<int>(kHonestEachSecond * options_.honest * elapsed / 1s - honest->Sent()));
      }
      if (honest && Clock::now() >= next_look) {
        honest->Answered();
        next_look += kHonestLook;
      }
      return newcomers.AreSettled() && (!honest || elapsed >= kHonestSpan + kHonestLook);
    });
    flood.Stop();
    match.Stop(crowd_);
    std::string honest_json;
    if (honest) {
      const std::vector<int> cookies = honest->CookiesEach();
      honest_json = fmt::format(R"(,"honest":{},"honest_asked":{},"honest_answered":{},"honest_never_answered":{})",
                                options_.honest, honest->Sent(), honest->Cookies(), std::ranges::count(cookies, 0));
    }
    return Line(fmt::format(R"("kind":"{}","addresses":{},"threads":{},{}{},{},{})",
                            kind == SpoofedFlood::Kind::Mixed ? "mixed" : "first", Or(options_.addresses, 10'000),
                            Threads(300'000, 4), FloodJson("flood", flood), honest_json, newcomers.Json(),
                            match.Json()));
  }

  // First requests written in the name of one address, whose real players come once the forger has spent the
  // address's burst of answers: 64, which 50 a second against the 32 that come back take 3.6 s to spend.
  std::string Forged() {
    constexpr auto kHeadStart = 5s;
    const std::uint32_t home = LoopbackAddress(LoopbackNetwork::Crowd, 0);
    Match match(crowd_, server_.Address(), options_.matchPlayers);
    SpoofedFlood forger(
        server_.Address(),
        {.kind = SpoofedFlood::Kind::FirstRequests, .sources = {home}, .perSecond = Or(options_.rate, 50)});
    crowd_.ServeFor(kHeadStart);
    std::optional<SlowRelay> relay;
    if (options_.isSlow) relay.emplace(server_.Address(), SlowRelay::Options{.outside = home});
    const std::uint32_t from = relay ? htonl(INADDR_LOOPBACK) : home;
    Newcomers players(crowd_, relay ? relay->Address() : server_.Address(), Or(options_.newcomers, 5),
                      Span(Or(options_.everySeconds, 0.0)), [from](int) { return from; });
    const auto start = Clock::now();
    crowd_.ServeUntil(kLongest, [&] {
      players.KeepUp(start);
      return players.AreSettled();
    });
    forger.Stop();
    match.Stop(crowd_);
    return Line(fmt::format(R"("slow":{},{},{},{})", relay.has_value(), FloodJson("forged", forger), players.Json(),
                            match.Json()));
  }

 private:
  int Or(int given, int standard) const { return given >= 0 ? given : standard; }
  double Or(double given, double standard) const { return given >= 0 ? given : standard; }

  // Flat out, the case's own number of threads; at a rate, as many as it takes.
  int Threads(int standard_rate, int flat_out_threads) const {
    if (options_.threads > 0) return options_.threads;
    const int rate = Or(options_.rate, standard_rate);
    return rate == 0 ? flat_out_threads : std::max(1, (rate + kPerThread - 1) / kPerThread);
  }

  SpoofedFlood::Options FloodOptions(SpoofedFlood::Kind kind, int standard_rate, int standard_addresses,
                                     int flat_out_threads) const {
    return {.kind = kind,
            .sources = Addresses(LoopbackNetwork::Flood, Or(options_.addresses, standard_addresses)),
            .perSecond = Or(options_.rate, standard_rate),
            .threads = Threads(standard_rate, flat_out_threads)};
  }

  std::string Line(const std::string& figures) const {
    return fmt::format(R"({{"event":"end","case":"{}",{}}})", options_.kase, figures);
  }

  AttackOptions options_;
  net::ServerProcess server_;
  Crowd crowd_;
};

}  // namespace

const std::vector<std::string>& AttackCases() {
  static const std::vector<std::string> kCases = {"lost-ring", "empty", "resend", "spoofed", "forged"};
  return kCases;
}

std::string RunAttack(const AttackOptions& options) {
  Run run(options);
  const std::map<std::string, std::string (Run::*)()> cases = {{"lost-ring", &Run::LostRing},
                                                               {"empty", &Run::Empty},
                                                               {"resend", &Run::Resend},
                                                               {"spoofed", &Run::Spoofed},
                                                               {"forged", &Run::Forged}};
  return (run.*cases.at(options.kase))();
}

}  // namespace quillory::sim
