#include "sim/crowd_cases.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "net/server_process.h"
#include "sim/crowd.h"
#include "sim/handshake_flood.h"
#include "sim/loopback_address.h"
#include "sim/mover.h"
#include "sim/nuisance.h"
#include "sim/slow_relay.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kFirstCode = 10'000, kLastCode = 99'998;  // The codes of friend rooms.
constexpr int kAllCodes = kLastCode - kFirstCode + 1;
constexpr auto kGuessPace = 25ms;  // 40 requests a second: as fast as the server lets one client go.
constexpr auto kSettleLimit = 40s;
constexpr int kPerAddress = 32;  // Connections from each address of a crowd that stands for many machines.

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

long ResidentKilobytes(pid_t process, const char* field = "VmRSS:") {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    if (long kilobytes = 0; word == field && status >> kilobytes) return kilobytes;
  }
  throw std::runtime_error("the server is gone");
}

// The one address that a household's, a class's or a carrier's players share, and the way there: through a slow relay,
// or straight from that address.
class SharedAddress {
 public:
  SharedAddress(const net::Endpoint& server, int index, bool is_slow, std::uint64_t seed)
      : outside_(LoopbackAddress(LoopbackNetwork::Crowd, index)), server_(server) {
    if (is_slow) relay_.emplace(server, SlowRelay::Options{.outside = outside_, .seed = seed});
  }

  // Where its players send, and from where.
  const net::Endpoint& Server() const { return relay_ ? relay_->Address() : server_; }
  std::uint32_t From() const { return relay_ ? htonl(INADDR_LOOPBACK) : outside_; }
  // As the server sees them: without the relay's delay.
  std::uint32_t Outside() const { return outside_; }
  const net::Endpoint& Direct() const { return server_; }

 private:
  std::uint32_t outside_;
  net::Endpoint server_;
  std::optional<SlowRelay> relay_;
};

// Someone who presses a button of the game once: the device connects afresh, goes to the lobby, publishes its
// properties and asks for a room as the lobby does, the two retries of a random join included.
class Player final : public CrowdClient {
 public:
  enum class Plan { Lobby, Create, Join, Random };

  Player(Crowd& crowd, const net::Endpoint& server, std::uint32_t from, Plan plan, std::string code, std::uint64_t seed)
      : CrowdClient(crowd, server, from), plan_(plan), code_(std::move(code)), random_(seed) {}

  bool IsIn() const { return entered_.has_value(); }
  bool IsSettled() const { return IsIn() || !refusals_.empty() || failure_; }
  const std::vector<net::Refusal>& Refusals() const { return refusals_; }
  int PutOff() const { return put_off_; }
  const std::optional<net::DisconnectCause>& Failure() const { return failure_; }
  std::optional<Clock::duration> Entered() const { return entered_; }
  // On its requests: connecting, and each answer. The player's own pauses between random joins do not count.
  Clock::duration WaitedForServer() const { return waited_ + (asked_ ? Clock::now() - *asked_ : 0s); }
  const std::string& Code() const { return code_; }

 private:
  void OnServe() override {
    if (!retry_at_ || Clock::now() < *retry_at_) return;
    retry_at_.reset();
    Ask([&] { Client().JoinRandomRoom(); });
  }

  void OnConnected() override { Client().JoinLobby(); }
  void OnLobbyJoined() override {
    Answered();
    if (plan_ == Plan::Lobby) {
      entered_ = Age();
      return;
    }
    Client().SetProperties({{"name", "Player"}, {"coinValues", 70}, {"avatarIndex", 0}});
    Ask([&] {
      if (plan_ == Plan::Create) Client().CreateRoom(code_, {.visible = false});
      if (plan_ == Plan::Join) Client().JoinRoom(code_);
      if (plan_ == Plan::Random) Client().JoinRandomRoom();
    });
  }
  void OnRoomJoined() override {
    Answered();
    entered_ = Age();
  }
  // The game tells the player and goes back to the menu.
  void OnCreateFailed(net::Refusal reason) override { Refuse(reason); }
  void OnJoinFailed(net::Refusal reason) override { Refuse(reason); }
  void OnRandomJoinFailed(net::Refusal) override {
    Answered();
    if (random_joins_left_-- > 0) {
      retry_at_ = Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution(1500, 2500)(random_));
      WakeAt(*retry_at_);
    } else {
      code_ = std::to_string(std::uniform_int_distribution(100'000, 999'998)(random_));
      Ask([&] { Client().CreateRoom(code_, {.visible = true}); });
    }
  }
  void OnConnectFailed(net::DisconnectCause cause) override { failure_ = cause; }
  void OnConnectionLost(net::DisconnectCause cause) override {
    if (!IsIn() || plan_ == Plan::Lobby) failure_ = cause;
  }
  // The lobby says why, and the client asks again by itself.
  void OnJoinDelayed(net::PutOff) override { ++put_off_; }

  void Ask(const std::function<void()>& request) {
    asked_ = Clock::now();
    request();
  }
  void Answered() {
    if (asked_) waited_ += Clock::now() - *asked_;
    asked_.reset();
  }
  void Refuse(net::Refusal reason) {
    Answered();
    refusals_.push_back(reason);
  }

  Plan plan_;
  std::string code_;
  std::mt19937_64 random_;
  int random_joins_left_ = 2;
  std::optional<Clock::time_point> retry_at_;
  std::optional<Clock::time_point> asked_ = Clock::now();
  Clock::duration waited_{};
  std::optional<Clock::duration> entered_;
  std::vector<net::Refusal> refusals_;
  int put_off_ = 0;
  std::optional<net::DisconnectCause> failure_;
};

// One connection that tries room codes as fast as the server lets it. Every answer tells it about a code.
class Guesser final : public CrowdClient {
 public:
  Guesser(Crowd& crowd, const net::Endpoint& server, std::uint32_t from, std::uint64_t seed)
      : CrowdClient(crowd, server, from), random_(seed) {}

  int Answered() const { return answered_; }
  int Refused() const { return refused_; }
  int PutOff() const { return put_off_; }
  const std::set<std::string>& Found() const { return found_; }
  int Lost() const { return lost_; }

 private:
  void OnServe() override {
    if (Client().State() == net::ClientState::InLobby && Clock::now() >= next_) Guess();
  }
  void OnConnected() override { Client().JoinLobby(); }
  void OnLobbyJoined() override { Guess(); }
  void OnJoinFailed(net::Refusal reason) override {
    WakeAt(next_);
    reason == net::Refusal::TooManyGuesses ? ++refused_ : ++answered_;
    if (reason == net::Refusal::RoomFull || reason == net::Refusal::RoomClosed) found_.insert(guess_);
  }
  void OnRoomJoined() override {
    ++answered_;
    found_.insert(guess_);
    Client().LeaveRoom();
    WakeAt(next_);
  }
  // As an attacker would, it comes straight back.
  void OnConnectionLost(net::DisconnectCause) override {
    ++lost_;
    Client().Connect("load", net::RealTime());
  }
  void OnJoinDelayed(net::PutOff) override { ++put_off_; }

  void Guess() {
    next_ = Clock::now() + kGuessPace;
    guess_ = std::to_string(std::uniform_int_distribution(kFirstCode, kLastCode)(random_));
    Client().JoinRoom(guess_);
  }

  std::mt19937_64 random_;
  Clock::time_point next_{};
  std::string guess_;
  int answered_ = 0, refused_ = 0, put_off_ = 0;
  std::set<std::string> found_;
  int lost_ = 0;
};

std::string DrawCode(std::mt19937_64& random) {
  return std::to_string(std::uniform_int_distribution(kFirstCode, kLastCode)(random));
}

// What a crowd of players met.
std::string Summary(const std::vector<Player*>& players) {
  int in = 0, refused = 0, failed = 0, put_off = 0;
  std::map<std::string, int> refusals;
  std::vector<double> waits_ms;
  for (const Player* player : players) {
    in += player->IsIn() ? 1 : 0;
    refused += player->Refusals().empty() ? 0 : 1;
    failed += player->Failure() ? 1 : 0;
    put_off += player->PutOff() > 0 ? 1 : 0;
    for (const net::Refusal refusal : player->Refusals()) ++refusals[net::Describe(refusal)];
    if (player->Failure()) ++refusals[net::Describe(*player->Failure())];
    waits_ms.push_back(Ms(player->WaitedForServer()));
  }
  std::ranges::sort(waits_ms);
  std::string refusal_list;
  for (const auto& [what, count] : refusals) {
    refusal_list += fmt::format("{}\"{}\":{}", refusal_list.empty() ? "" : ",", what, count);
  }
  return fmt::format(R"("players":{},"in":{},"refused":{},"failed":{},"put_off":{},"reasons":{{{}}},)"
                     R"("median_wait_ms":{:.0f},"max_wait_ms":{:.0f})",
                     players.size(), in, refused, failed, put_off, refusal_list,
                     waits_ms.empty() ? 0 : waits_ms[waits_ms.size() / 2], waits_ms.empty() ? 0 : waits_ms.back());
}

bool AllSettled(const std::vector<Player*>& players) { return std::ranges::all_of(players, &Player::IsSettled); }

class Run {
 public:
  explicit Run(const CrowdOptions& options)
      : options_(options), server_(net::ServerProgramBesideThisOne(), {}), random_(options.seed) {
    AllowManySockets();
  }

  std::string Friends() {
    const int pairs = Players(10);
    constexpr auto kSpread = 3s, kRoundGap = 5s, kJoinerDelay = 1s;
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    std::vector<Player*> creators, joiners, everyone;
    std::vector<std::optional<Clock::time_point>> joiner_due;
    const auto start = Clock::now();
    for (int round = 0; round < 2; ++round) {
      for (int pair = 0; pair < pairs; ++pair) {
        const auto due = start + round * kRoundGap + kSpread * pair / pairs;
        crowd_.ServeUntil(kSettleLimit, [&] {
          JoinersOf(home, creators, joiners, everyone, joiner_due, kJoinerDelay);
          return Clock::now() >= due;
        });
        creators.push_back(&AddPlayer(home, Player::Plan::Create, DrawCode(random_)));
        everyone.push_back(creators.back());
        joiners.push_back(nullptr);
        joiner_due.emplace_back();
      }
    }
    crowd_.ServeUntil(kSettleLimit, [&] {
      JoinersOf(home, creators, joiners, everyone, joiner_due, kJoinerDelay);
      return AllSettled(everyone) && std::ranges::none_of(joiners, [](Player* joiner) { return !joiner; }) &&
             AllSettled(joiners);
    });
    return Line(Summary(everyone));
  }

  std::string Random() {
    const int players = Players(30);
    constexpr auto kSpread = 1s;
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    std::vector<Player*> everyone;
    const auto start = Clock::now();
    for (int index = 0; index < players; ++index) {
      crowd_.ServeUntil(kSpread, [&, due = start + kSpread * index / players] { return Clock::now() >= due; });
      everyone.push_back(&AddPlayer(home, Player::Plan::Random, ""));
    }
    crowd_.ServeUntil(kSettleLimit, [&] { return AllSettled(everyone); });
    return Line(Summary(everyone));
  }

  // One guesser at the address, and three friends who create rooms beside it and three who join them.
  std::string Guesser() {
    const int friends = Players(3);
    constexpr Clock::duration kHeadStart = 2s, kSpread = 1s, kJoinerDelay = 500ms;
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    sim::Guesser& guesser = crowd_.Add<sim::Guesser>(home.Direct(), home.Outside(), random_());
    crowd_.ServeFor(kHeadStart);
    std::vector<Player*> creators, joiners, everyone;
    std::vector<std::optional<Clock::time_point>> joiner_due(friends);
    joiners.resize(friends);
    const auto start = Clock::now();
    for (int index = 0; index < friends; ++index) {
      crowd_.ServeUntil(kSpread, [&, due = start + kSpread * index / friends] {
        JoinersOf(home, creators, joiners, everyone, joiner_due, kJoinerDelay);
        return Clock::now() >= due;
      });
      creators.push_back(&AddPlayer(home, Player::Plan::Create, DrawCode(random_)));
      everyone.push_back(creators.back());
    }
    crowd_.ServeUntil(kSettleLimit, [&] {
      JoinersOf(home, creators, joiners, everyone, joiner_due, kJoinerDelay);
      return AllSettled(everyone) && std::ranges::none_of(joiners, [](Player* joiner) { return !joiner; }) &&
             AllSettled(joiners);
    });
    return Line(fmt::format(R"({},"guesser_answered":{},"guesser_refused":{},"guesser_put_off":{})", Summary(everyone),
                            guesser.Answered(), guesser.Refused(), guesser.PutOff()));
  }

  // Connections at one address that ask to join by made-up codes all the time, and, once they have been at it for a
  // while, four players at that address who make friend rooms and three friends who join them.
  std::string Neighbour() {
    const int connections = Players(30);
    constexpr int kCreators = 4, kJoiners = 3;
    const auto head_start = std::chrono::seconds(options_.seconds > 0 ? options_.seconds : 40);
    constexpr auto kLimit = 180s;
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    std::vector<Nuisance> neighbours;
    for (int index = 0; index < connections; ++index) {
      neighbours.emplace_back(home.Direct(), home.Outside(), "load", random_());
    }
    const auto serve_neighbours = [&] {
      for (Nuisance& neighbour : neighbours) neighbour.Serve();
    };
    crowd_.ServeUntil(head_start + 1s, [&, end = Clock::now() + head_start] {
      serve_neighbours();
      return Clock::now() >= end;
    });
    std::vector<Player*> creators, joiners(kCreators), everyone;
    std::vector<std::optional<Clock::time_point>> joiner_due(kCreators);
    for (int index = 0; index < kCreators; ++index) {
      creators.push_back(&AddPlayer(home, Player::Plan::Create, DrawCode(random_)));
      everyone.push_back(creators.back());
    }
    const auto start = Clock::now();
    std::optional<Clock::duration> all_in_after;
    crowd_.ServeUntil(kLimit, [&] {
      serve_neighbours();
      // Three of the four have a friend who joins as soon as the code has come.
      JoinersOf(home, creators, joiners, everyone, joiner_due, 0s);
      if (!joiners[kJoiners]) joiners[kJoiners] = creators[kJoiners];
      const bool done = std::ranges::none_of(joiners, [](Player* joiner) { return !joiner; }) && AllSettled(everyone);
      if (done) all_in_after = Clock::now() - start;
      return done;
    });
    int neighbour_connections = 0, neighbour_requests = 0;
    for (const Nuisance& neighbour : neighbours) {
      neighbour_connections += neighbour.Connections();
      neighbour_requests += neighbour.Sent();
    }
    return Line(fmt::format(R"({},"neighbours":{},"head_start_s":{},"all_in_s":{},"in_within_5s":{},)"
                            R"("in_within_30s":{},"neighbour_connections":{},"neighbour_requests":{})",
                            Summary(everyone), connections, head_start.count(),
                            all_in_after ? fmt::format("{:.2f}", std::chrono::duration<double>(*all_in_after).count())
                                         : std::string("null"),
                            CountInWithin(everyone, 5s), CountInWithin(everyone, 30s), neighbour_connections,
                            neighbour_requests));
  }

  // Many connections at one address that try codes as fast as they may, beside a friend room elsewhere.
  std::string Sweep() {
    const int guessers = Players(31);
    const auto span = std::chrono::seconds(options_.seconds > 0 ? options_.seconds : 60);
    SharedAddress attacker(server_.Address(), 0, false, options_.seed);
    Player& owner =
        AddPlayer(SharedAddress(server_.Address(), 1, false, options_.seed), Player::Plan::Create, DrawCode(random_));
    crowd_.ServeUntil(kSettleLimit, [&] { return owner.IsSettled(); });
    std::vector<sim::Guesser*> all;
    for (int index = 0; index < guessers; ++index) {
      all.push_back(&crowd_.Add<sim::Guesser>(attacker.Direct(), attacker.Outside(), random_()));
    }
    const auto count = [&](int (sim::Guesser::*figure)() const) {
      int sum = 0;
      for (const sim::Guesser* guesser : all) sum += (guesser->*figure)();
      return sum;
    };
    // The first burst, then the pace that goes on.
    crowd_.ServeFor(span / 2);
    const int at_half_time = count(&sim::Guesser::Answered);
    crowd_.ServeFor(span / 2);
    const int answered = count(&sim::Guesser::Answered);
    const double per_minute = (answered - at_half_time) / (std::chrono::duration<double>(span / 2).count() / 60);
    const bool found =
        std::ranges::any_of(all, [&](const sim::Guesser* guesser) { return guesser->Found().contains(owner.Code()); });
    return Line(fmt::format(R"("guessers":{},"seconds":{},"answered":{},"put_off":{},"let_go":{},)"
                            R"("answered_per_minute_after_the_burst":{:.1f},"hours_to_try_every_code":{:.1f},)"
                            R"("found_the_room":{})",
                            guessers, span.count(), answered, count(&sim::Guesser::PutOff), count(&sim::Guesser::Lost),
                            per_minute, per_minute > 0 ? (kAllCodes - at_half_time) / per_minute / 60 : 0.0, found));
  }

  // Players at one address who all connect at the same instant.
  std::string Handshakes() {
    const int players = Players(30);
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    std::vector<Player*> everyone;
    for (int index = 0; index < players; ++index) everyone.push_back(&AddPlayer(home, Player::Plan::Lobby, ""));
    crowd_.ServeUntil(kSettleLimit, [&] { return AllSettled(everyone); });
    return Line(fmt::format(R"({},"in_within_2s":{})", Summary(everyone), CountInWithin(everyone, 2s)));
  }

  // Connection requests made up in the name of an address, and its real players.
  std::string Forged() {
    const int players = Players(5);
    constexpr int kForgedEachSecond = 50;
    constexpr auto kHeadStart = 1s;
    SharedAddress home(server_.Address(), 0, options_.isSlow, options_.seed);
    HandshakeFlood forger(server_.Address(), std::vector{home.Outside()});
    const auto start = Clock::now();
    const auto forge = [&] {
      forger.Send(static_cast<int>(kForgedEachSecond * (Clock::now() - start) / 1s - forger.Sent()));
    };
    crowd_.ServeUntil(kHeadStart, [&] {
      forge();
      return Clock::now() - start >= kHeadStart;
    });
    std::vector<Player*> everyone;
    for (int index = 0; index < players; ++index) everyone.push_back(&AddPlayer(home, Player::Plan::Lobby, ""));
    crowd_.ServeUntil(kSettleLimit, [&] {
      forge();
      return AllSettled(everyone);
    });
    return Line(fmt::format(R"({},"forged":{},"in_within_3s":{})", Summary(everyone), forger.Sent(),
                            CountInWithin(everyone, 3s)));
  }

  // Clients that vanish without a word, and newcomers a while later.
  std::string Vanished() {
    const int clients = Players(4000);
    constexpr Clock::duration kWait = 15s, kNewcomerLimit = 5s;
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t vanishing = fork();
    if (vanishing < 0) throw std::runtime_error("cannot fork");
    if (vanishing == 0) {
      Crowd doomed;
      std::vector<Player*> all;
      for (int index = 0; index < clients; ++index) {
        const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Players, index / kPerAddress);
        all.push_back(&doomed.Add<Player>(server_.Address(), from, Player::Plan::Lobby, "", index));
      }
      doomed.ServeUntil(kSettleLimit, [&] { return AllSettled(all); });
      const char in = static_cast<char>(std::ranges::count_if(all, &Player::IsIn) == clients);
      (void)!write(ready[1], &in, 1);
      for (;;) doomed.ServeFor(1s);
    }
    char all_in = 0;
    (void)!read(ready[0], &all_in, 1);
    kill(vanishing, SIGKILL);
    waitpid(vanishing, nullptr, 0);
    const auto vanished = Clock::now();
    std::this_thread::sleep_until(vanished + kWait);

    std::vector<Player*> newcomers;
    for (int index = 0; index < clients; ++index) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Newcomers, index / kPerAddress);
      newcomers.push_back(&AddPlayer(server_.Address(), from, Player::Plan::Lobby));
    }
    crowd_.ServeUntil(kNewcomerLimit, [&] { return AllSettled(newcomers); });
    std::map<std::string, int> failures;
    for (const Player* newcomer : newcomers) {
      if (newcomer->Failure()) ++failures[net::Describe(*newcomer->Failure())];
    }
    std::string failure_list;
    for (const auto& [what, count] : failures) {
      failure_list += fmt::format("{}\"{}\":{}", failure_list.empty() ? "" : ",", what, count);
    }
    return Line(fmt::format(R"("vanished":{},"all_were_in":{},"newcomers":{},"in_within_5s":{},"failures":{{{}}})",
                            clients, all_in != 0, clients, CountInWithin(newcomers, kNewcomerLimit), failure_list));
  }

  // Rooms in which one member floods the others, who take nothing in, beside a match in another room.
  std::string Memory() {
    const int rooms = Players(20);
    constexpr int kDeaf = 7;
    constexpr auto kFloodInterval = 22ms;  // 45 calls a second, within a client's allowance.
    constexpr std::size_t kCallBytes = 960;
    const auto attack = std::chrono::seconds(options_.seconds > 0 ? options_.seconds : 30);
    constexpr Clock::duration kAfterwards = 10s, kSample = 100ms, kMatchInterval = 250ms;
    std::vector<Mover*> match;
    for (int seat = 0; seat < 4; ++seat) {
      match.push_back(&crowd_.Add<Mover>(server_.Address(), LoopbackAddress(LoopbackNetwork::Players, seat), "match",
                                         seat == 0, kMatchInterval));
      crowd_.ServeUntil(kSettleLimit, [&] { return match.back()->InRoom(); });
    }
    std::vector<Mover*> flooders, deaf;
    for (int room = 0; room < rooms; ++room) {
      const std::string name = fmt::format("flood {}", room);
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Flood, room);
      flooders.push_back(&crowd_.Add<Mover>(server_.Address(), from, name, true, kFloodInterval, kCallBytes));
      crowd_.ServeUntil(kSettleLimit, [&] { return flooders.back()->InRoom(); });
      for (int member = 0; member < kDeaf; ++member) {
        deaf.push_back(&crowd_.Add<Mover>(server_.Address(), from, name, false, 1h));
      }
    }
    crowd_.ServeUntil(kSettleLimit, [&] { return std::ranges::all_of(deaf, &Mover::InRoom); });
    const long before_kb = ResidentKilobytes(server_.Id());
    for (Mover* mover : deaf) mover->StopReading();
    for (Mover* mover : match) mover->StartMoving();
    for (Mover* mover : flooders) mover->StartMoving();

    long peak_kb = 0;
    const auto sample_for = [&](Clock::duration span) {
      for (const auto end = Clock::now() + span; Clock::now() < end;) {
        crowd_.ServeFor(kSample);
        peak_kb = std::max(peak_kb, ResidentKilobytes(server_.Id()));
      }
    };
    sample_for(attack);
    std::vector<double> delays;
    int match_sent = 0;
    for (Mover* mover : match) {
      delays.insert(delays.end(), mover->DelaysMs().begin(), mover->DelaysMs().end());
      match_sent += mover->Sent();
    }
    const std::set<const CrowdClient*> attackers(flooders.begin(), flooders.end());
    crowd_.Remove([&](const CrowdClient& member) { return attackers.contains(&member) || !member.IsReading(); });
    const auto gone = Clock::now();
    sample_for(kAfterwards - (Clock::now() - gone));
    const long after_kb = ResidentKilobytes(server_.Id());
    return Line(fmt::format(R"("rooms":{},"deaf":{},"attack_s":{},"rss_before_mb":{:.1f},"rss_peak_mb":{:.1f},)"
                            R"("rss_10s_after_mb":{:.1f},"match_calls":{},"match_arrivals":{},"worst_round_ms":{:.0f})",
                            rooms, deaf.size(), attack.count(), before_kb / 1024.0, peak_kb / 1024.0, after_kb / 1024.0,
                            match_sent, delays.size(), delays.empty() ? 0.0 : *std::ranges::max_element(delays)));
  }

  // Connections from many addresses that join no room, beside a match, and a newcomer each second.
  std::string Idle() {
    const int idlers = Players(4093);
    const auto span = std::chrono::seconds(options_.seconds > 0 ? options_.seconds : 50);
    constexpr auto kMatchInterval = 1s;
    std::vector<Mover*> match;
    for (int seat = 0; seat < 2; ++seat) {
      match.push_back(&crowd_.Add<Mover>(server_.Address(), LoopbackAddress(LoopbackNetwork::Players, seat), "match",
                                         seat == 0, kMatchInterval));
      crowd_.ServeUntil(kSettleLimit, [&] { return match.back()->InRoom(); });
    }
    for (Mover* mover : match) mover->StartMoving();
    const auto first_idler = Clock::now();
    std::vector<Player*> idle;
    for (int index = 0; index < idlers; ++index) {
      const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Flood, index / kPerAddress);
      idle.push_back(&AddPlayer(server_.Address(), from, Player::Plan::Lobby));
    }
    crowd_.ServeUntil(kSettleLimit, [&] { return AllSettled(idle); });
    const int idle_in = static_cast<int>(std::ranges::count_if(idle, &Player::IsIn));

    std::vector<std::pair<Clock::duration, Player*>> newcomers;  // By when they came, since the first idler.
    crowd_.ServeUntil(span, [&] {
      const auto elapsed = Clock::now() - first_idler;
      if (elapsed >= 1s * std::ssize(newcomers)) {
        const std::uint32_t from = LoopbackAddress(LoopbackNetwork::Newcomers, static_cast<int>(newcomers.size()));
        newcomers.emplace_back(elapsed, &AddPlayer(server_.Address(), from, Player::Plan::Lobby));
      }
      return elapsed >= span;
    });
    crowd_.ServeFor(3s);  // For the last ones to come in.
    // From when on every newcomer got in.
    std::optional<Clock::duration> all_in_from;
    for (const auto& [came, newcomer] : newcomers) {
      if (!newcomer->IsIn()) all_in_from.reset();
      if (newcomer->IsIn() && !all_in_from) all_in_from = came;
    }
    int shut_out = 0;
    for (const auto& [came, newcomer] : newcomers) shut_out += newcomer->IsIn() ? 0 : 1;
    int match_sent = 0;
    std::size_t match_arrivals = 0;
    for (Mover* mover : match) {
      match_sent += mover->Sent();
      match_arrivals += mover->DelaysMs().size();
    }
    return Line(fmt::format(
        R"("idle":{},"idle_in":{},"newcomers":{},"shut_out":{},"all_in_from_s":{},)"
        R"("match_calls":{},"match_arrivals":{},"match_in_room":{})",
        idlers, idle_in, newcomers.size(), shut_out,
        all_in_from ? fmt::format("{:.1f}", std::chrono::duration<double>(*all_in_from).count()) : std::string("null"),
        match_sent, match_arrivals, std::ranges::all_of(match, &Mover::InRoom)));
  }

 private:
  int Players(int standard) const { return options_.players > 0 ? options_.players : standard; }

  Player& AddPlayer(const SharedAddress& address, Player::Plan plan, std::string code) {
    return AddPlayer(address.Server(), address.From(), plan, std::move(code));
  }
  Player& AddPlayer(const net::Endpoint& server, std::uint32_t from, Player::Plan plan, std::string code = "") {
    return crowd_.Add<Player>(server, from, plan, std::move(code), random_());
  }

  // Each creator's friend joins by the code a little after the room is made.
  void JoinersOf(const SharedAddress& address, const std::vector<Player*>& creators, std::vector<Player*>& joiners,
                 std::vector<Player*>& everyone, std::vector<std::optional<Clock::time_point>>& due,
                 Clock::duration delay) {
    for (std::size_t index = 0; index < creators.size(); ++index) {
      if (joiners[index] || !creators[index]->IsSettled()) continue;
      if (!creators[index]->IsIn()) {
        joiners[index] = creators[index];  // Nobody to join: the friend was sent back to the menu.
        continue;
      }
      if (!due[index]) due[index] = Clock::now() + delay;
      if (Clock::now() < *due[index]) continue;
      joiners[index] = &AddPlayer(address, Player::Plan::Join, creators[index]->Code());
      everyone.push_back(joiners[index]);
    }
  }

  static int CountInWithin(const std::vector<Player*>& players, Clock::duration limit) {
    return static_cast<int>(std::ranges::count_if(
        players, [&](const Player* player) { return player->Entered() && *player->Entered() <= limit; }));
  }

  std::string Line(const std::string& figures) const {
    return fmt::format(R"({{"event":"end","case":"{}","slow":{},{}}})", options_.kase, options_.isSlow, figures);
  }

  CrowdOptions options_;
  net::ServerProcess server_;
  std::mt19937_64 random_;
  Crowd crowd_;
};

}  // namespace

const std::vector<std::string>& CrowdCases() {
  static const std::vector<std::string> kCases = {"friends",    "random", "guesser",  "neighbour", "sweep",
                                                  "handshakes", "forged", "vanished", "memory",    "idle"};
  return kCases;
}

std::string RunCrowd(const CrowdOptions& options) {
  Run run(options);
  const std::map<std::string, std::string (Run::*)()> cases = {
      {"friends", &Run::Friends}, {"random", &Run::Random},
      {"guesser", &Run::Guesser}, {"neighbour", &Run::Neighbour},
      {"sweep", &Run::Sweep},     {"handshakes", &Run::Handshakes},
      {"forged", &Run::Forged},   {"vanished", &Run::Vanished},
      {"memory", &Run::Memory},   {"idle", &Run::Idle}};
  return (run.*cases.at(options.kase))();
}

}  // namespace quillory::sim
