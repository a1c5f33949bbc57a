#include "load.h"

#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "net/enet_transport.h"
#include "net/room_client.h"
#include "net/server_process.h"
#include "sim/handshake_flood.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSeats = 4;
constexpr net::ViewId kView = 1;
constexpr auto kRoundTime =
    250ms;  // Every client is served this often even if nothing came for it, to ping and resend.
constexpr auto kJoinLimit = 10s;
constexpr auto kStragglerLimit = 3s;

std::int64_t Microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// A player with a socket and an address of their own, who enters a room and notes how long each call took to arrive.
// One without a room stays in the lobby: a newcomer, who notes how long it took to be let in.
class Bot final : public net::RoomObserver {
 public:
  struct Seat {
    std::string room;
    bool creates = false;
  };

  Bot(const net::Endpoint& server, std::uint32_t from, int poller, std::optional<Seat> seat,
      std::vector<double>& delays_ms)
      : client_([=, this] { return Dial(server, from, poller); }, *this),
        seat_(std::move(seat)),
        delays_ms_(delays_ms) {
    client_.Connect("load", net::RealTime());
    Serve();
  }

  void Serve() { client_.Dispatch(net::RealTime()); }
  void Call() { client_.Call({kView, "Stamp", {Microseconds()}}, net::Target::Others, net::Buffering::ForLateJoiners); }
  bool InRoom() const { return client_.InRoom(); }
  // How long it took to reach the lobby, or how long it has waited so far.
  Clock::duration Wait() const { return welcomed_.value_or(Clock::now()) - start_; }
  bool IsWelcomed() const { return welcomed_.has_value(); }

 private:
  std::unique_ptr<net::Connection> Dial(const net::Endpoint& server, std::uint32_t from, int poller) {
    auto connection = net::ConnectOverEnet(server, from);
    epoll_event interest{.events = EPOLLIN, .data = {.ptr = this}};
    if (epoll_ctl(poller, EPOLL_CTL_ADD, connection->Descriptor(), &interest) != 0) {
      throw std::runtime_error("out of sockets: raise the limit on open files");
    }
    return connection;
  }

  void OnConnected() override { client_.JoinLobby(); }
  void OnLobbyJoined() override {
    welcomed_ = Clock::now();
    if (!seat_) return;
    seat_->creates ? client_.CreateRoom(seat_->room, {}) : client_.JoinRoom(seat_->room);
  }
  void OnCall(net::ActorId, const net::RemoteCall& call) override {
    delays_ms_.push_back(static_cast<double>(Microseconds() - std::get<std::int64_t>(call.arguments.at(0))) / 1000);
  }

  net::RoomClient client_;
  std::optional<Seat> seat_;
  std::vector<double>& delays_ms_;
  Clock::time_point start_ = Clock::now();
  std::optional<Clock::time_point> welcomed_;
};

// All the bots, served from one thread.
class Crowd {
 public:
  Crowd() = default;
  Crowd(const Crowd&) = delete;
  ~Crowd() { close(poller_); }

  Bot& Add(const net::Endpoint& server, std::uint32_t from, std::optional<Bot::Seat> seat) {
    Bot& bot = *bots_.emplace_back(std::make_unique<Bot>(server, from, poller_, std::move(seat), delays_ms_));
    Serve(0ms);
    return bot;
  }

  bool ServeUntil(Clock::duration limit, auto is_done) {
    for (const auto deadline = Clock::now() + limit; !is_done(); Serve(1ms)) {
      if (Clock::now() > deadline) return false;
    }
    return true;
  }

  int CountInRooms() const { return static_cast<int>(std::ranges::count_if(bots_, &Bot::InRoom)); }
  std::vector<double>& DelaysMs() { return delays_ms_; }

 private:
  void Serve(std::chrono::milliseconds wait) {
    std::array<epoll_event, 256> ready;
    const int count = epoll_wait(poller_, ready.data(), ready.size(), static_cast<int>(wait.count()));
    for (int i = 0; i < count; ++i) static_cast<Bot*>(ready[i].data.ptr)->Serve();

    const auto now = Clock::now();
    const auto step = Clock::duration(kRoundTime) / std::ssize(bots_);
    for (next_turn_ = std::max(next_turn_, now - kRoundTime); next_turn_ < now; next_turn_ += step) {
      bots_[turn_++ % bots_.size()]->Serve();
    }
  }

  int poller_ = epoll_create1(EPOLL_CLOEXEC);
  std::vector<double> delays_ms_;
  std::vector<std::unique_ptr<Bot>> bots_;
  Clock::time_point next_turn_;
  std::size_t turn_ = 0;
};

void AllowManySockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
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
                     R"("server_rss_mb":{:.1f},"flood_sent":{},"newcomers":{},"newcomers_shut_out":{},)"
                     R"("newcomer_max_ms":{:.1f}}})",
                     clients, sent, lost, p50Ms, p99Ms, serverRssMb, floodSent, newcomers, newcomersShutOut,
                     newcomerMaxMs);
}

LoadResult RunLoad(const LoadOptions& options) {
  AllowManySockets();
  const net::ServerProcess server(net::ServerProgramBesideThisOne(), {});
  Crowd crowd;
  std::vector<Bot*> players;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int room = 0; room < options.rooms; ++room) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Players, room);
      players.push_back(&crowd.Add(server.Address(), from, Bot::Seat{std::to_string(room), seat == 0}));
    }
    if (!crowd.ServeUntil(kJoinLimit, [&] { return crowd.CountInRooms() == (seat + 1) * options.rooms; })) {
      throw std::runtime_error(fmt::format("only {} clients got into a room", crowd.CountInRooms()));
    }
  }

  // The calls are spread evenly over each second, and the members of a room take turns. The flood and the newcomers
  // keep pace with them.
  HandshakeFlood flood(server.Address(), options.floodAddresses);
  flood.Send(options.floodBurst);
  std::vector<Bot*> newcomers;
  LoadResult result;
  const auto start = Clock::now();
  const auto keep_up = [&] {
    const auto elapsed = Clock::now() - start;
    flood.Send(static_cast<int>(options.floodBurst + options.flood * elapsed / 1s - flood.Sent()));
    if (elapsed >= 1s * std::ssize(newcomers)) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Newcomers, static_cast<int>(newcomers.size()));
      newcomers.push_back(&crowd.Add(server.Address(), from, std::nullopt));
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
  const auto missing = [&] { return result.sent * (kSeats - 1) - std::ssize(crowd.DelaysMs()); };
  crowd.ServeUntil(kStragglerLimit, [&] { return missing() == 0; });

  result.clients = crowd.CountInRooms();
  result.lost = missing();
  result.p50Ms = Percentile(crowd.DelaysMs(), 50);
  result.p99Ms = Percentile(crowd.DelaysMs(), 99);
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
