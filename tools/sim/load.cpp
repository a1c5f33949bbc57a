#include "load.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "net/server_process.h"
#include "sim/crowd.h"
#include "sim/handshake_flood.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kSeats = 4;
constexpr net::ViewId kView = 1;
constexpr auto kJoinLimit = 10s;
constexpr auto kStragglerLimit = 3s;

std::int64_t Microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// A player with a socket and an address of their own, who enters a room and notes how long each call took to arrive.
// One without a room stays in the lobby: a newcomer, who notes how long it took to be let in.
class Bot final : public CrowdClient {
 public:
  struct Seat {
    std::string room;
    bool creates = false;
  };

  Bot(Crowd& crowd, const net::Endpoint& server, std::uint32_t from, std::optional<Seat> seat,
      std::vector<double>& delays_ms)
      : CrowdClient(crowd, server, from), seat_(std::move(seat)), delays_ms_(delays_ms) {}

  void Call() {
    Client().Call({kView, "Stamp", {Microseconds()}}, net::Target::Others, net::Buffering::ForLateJoiners);
  }
  bool InRoom() const { return Client().InRoom(); }
  // How long it took to reach the lobby, or how long it has waited so far.
  Clock::duration Wait() const { return welcomed_.value_or(Clock::now()) - Start(); }
  bool IsWelcomed() const { return welcomed_.has_value(); }

 private:
  void OnConnected() override { Client().JoinLobby(); }
  void OnLobbyJoined() override {
    welcomed_ = Clock::now();
    if (!seat_) return;
    seat_->creates ? Client().CreateRoom(seat_->room, {}) : Client().JoinRoom(seat_->room);
  }
  void OnCall(net::ActorId, const net::RemoteCall& call) override {
    delays_ms_.push_back(static_cast<double>(Microseconds() - std::get<std::int64_t>(call.arguments.at(0))) / 1000);
  }

  std::optional<Seat> seat_;
  std::vector<double>& delays_ms_;
  std::optional<Clock::time_point> welcomed_;
};

int CountInRooms(const Crowd& crowd) {
  return static_cast<int>(std::ranges::count_if(
      crowd.Members(), [](const auto& member) { return static_cast<const Bot&>(*member).InRoom(); }));
}

double PeakRssMb(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the server is gone");
}

double Percentile(std::vector<double>& values, std::size_t percent) {
  if (values.empty()) throw std::runtime_error("no call arrived");
  const auto place = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace

std::string LoadResult::ToJson() const {
  return fmt::format(R"({{"event":"end","clients":{},"sent":{},"lost":{},"p50_ms":{:.2f},"p99_ms":{:.2f},)"
                     R"("max_ms":{:.2f},"server_rss_mb":{:.1f},"flood_sent":{},"cookies_sent":{},)"
                     R"("cookies_answered":{},"newcomers":{},"newcomers_shut_out":{},"newcomer_max_ms":{:.1f}}})",
                     clients, sent, lost, p50Ms, p99Ms, maxMs, serverRssMb, floodSent, cookiesSent, cookiesAnswered,
                     newcomers, newcomersShutOut, newcomerMaxMs);
}

LoadResult RunLoad(const LoadOptions& options) {
  AllowManySockets();
  const net::ServerProcess server(net::ServerProgramBesideThisOne(), {});
  Crowd crowd;
  std::vector<double> delays_ms;
  std::vector<Bot*> players;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int room = 0; room < options.rooms; ++room) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Players, room);
      players.push_back(&crowd.Add<Bot>(server.Address(), from, Bot::Seat{std::to_string(room), seat == 0}, delays_ms));
    }
    if (!crowd.ServeUntil(kJoinLimit, [&] { return CountInRooms(crowd) == (seat + 1) * options.rooms; })) {
      throw std::runtime_error(fmt::format("only {} clients got into a room", CountInRooms(crowd)));
    }
  }

  // The calls are spread evenly over each second, and the members of a room take turns. The flood and the newcomers
  // keep pace with them.
  HandshakeFlood flood(server.Address(), options.floodAddresses);
  flood.Send(options.floodBurst);
  std::optional<CookieFlood> cookies;
  if (options.cookieFlood > 0) cookies.emplace(server.Address(), options.cookieFlood, options.cookieFloodRate);
  std::vector<Bot*> newcomers;
  LoadResult result;
  const auto start = Clock::now();
  const auto keep_up = [&] {
    const auto elapsed = Clock::now() - start;
    flood.Send(static_cast<int>(options.floodBurst + options.flood * elapsed / 1s - flood.Sent()));
    if (elapsed >= 1s * std::ssize(newcomers)) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Newcomers, static_cast<int>(newcomers.size()));
      newcomers.push_back(&crowd.Add<Bot>(server.Address(), from, std::nullopt, delays_ms));
    }
  };
  for (; result.sent < std::int64_t{options.rooms} * options.seconds; ++result.sent) {
    const auto due = start + Clock::duration(1s) * result.sent / options.rooms;
    crowd.ServeUntil(2s, [&] {
      keep_up();
      return Clock::now() >= due;
    });
    players[result.sent % players.size()]->Call();
  }
  const auto missing = [&] { return result.sent * (kSeats - 1) - std::ssize(delays_ms); };
  crowd.ServeUntil(kStragglerLimit, [&] { return missing() == 0; });

  result.clients = CountInRooms(crowd);
  result.lost = missing();
  result.p50Ms = Percentile(delays_ms, 50);
  result.p99Ms = Percentile(delays_ms, 99);
  result.maxMs = std::ranges::max(delays_ms);
  if (cookies) result.cookiesSent = cookies->Sent(), result.cookiesAnswered = cookies->Answered();
  result.serverRssMb = PeakRssMb(server.Id());
  result.floodSent = flood.Sent();
  result.newcomers = static_cast<int>(newcomers.size());
  for (const Bot* newcomer : newcomers) {
    result.newcomersShutOut += newcomer->IsWelcomed() ? 0 : 1;
    result.newcomerMaxMs =
        std::max(result.newcomerMaxMs, std::chrono::duration<double, std::milli>(newcomer->Wait()).count());
  }
  return result;
}

}  // namespace quillory::sim
