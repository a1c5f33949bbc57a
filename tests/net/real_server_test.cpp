// The quillory-server program and real clients, over ENet on loopback.
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <list>
#include <random>
#include <thread>

#include "net/enet_transport.h"
#include "net/handshake_cookie.h"
#include "net/room_server.h"
#include "net/server_process.h"
#include "sim/bare_peer.h"
#include "sim/handshake_flood.h"
#include "sim/loopback_address.h"
#include "sim/nuisance.h"
#include "sim/slow_relay.h"
#include "witness.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using sim::BarePeer;
using sim::LoopbackAddress;
using sim::LoopbackNetwork;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Time kPatience = 30s;

class RealServer : public testing::Test {
 protected:
  void Start(std::vector<std::string> options = {}, const char* program = QUILLORY_SERVER_PROGRAM) {
    server.emplace(program, std::move(options));
    connector = [address = server->Address()] { return ConnectOverEnet(address); };
  }

  bool RunUntil(const std::function<bool()>& is_done) {
    for (const Time limit = RealTime() + kPatience; !is_done(); std::this_thread::sleep_for(1ms)) {
      if (RealTime() > limit) return false;
      for (Witness& witness : witnesses) witness.client.Dispatch(RealTime());
    }
    return true;
  }

  Lines Await(Witness& witness, std::size_t lines) {
    RunUntil([&] { return witness.heard.size() >= lines; });
    return witness.News();
  }

  Witness& Enter(bool creates) {
    RoomClient& client = witnesses.emplace_back(connector).client;
    client.Connect("1", RealTime());
    EXPECT_TRUE(RunUntil([&] { return client.State() == ClientState::InLobby; }));
    creates ? client.CreateRoom("room", {}) : client.JoinRoom("room");
    EXPECT_TRUE(RunUntil([&] { return client.InRoom(); }));
    return witnesses.back();
  }

  std::optional<ServerProcess> server;
  Connector connector;
  std::list<Witness> witnesses;
};

TEST_F(RealServer, CarriesAMatchAndStopsCleanly) {
  Start();
  Witness& first = Enter(true);
  first.client.Instantiate("Hero");
  Witness& second = Enter(false);
  Await(first, 2);
  second.client.Instantiate("Hero");
  second.Say("start", Target::AllInOrder);
  EXPECT_THAT(Await(first, 2), ElementsAre("created 2001", "start"));
  EXPECT_THAT(Await(second, 3), ElementsAre("created 1001", "created 2001", "start"));

  for (int turn = 0; turn < 6; ++turn) {
    Witness& mover = turn % 2 == 0 ? first : second;
    const ViewId view = mover.client.LocalActor() * kViewsPerActor + 1;
    mover.client.Call({view, "roll"}, Target::Others, Buffering::None, [&] { mover.heard.push_back("roll"); });
    mover.Say("hand over", Target::AllInOrder, view);
    for (Witness& witness : witnesses) EXPECT_THAT(Await(witness, 2), ElementsAre("roll", "hand over"));
  }

  // More than ENet has under way at once, and then the player goes.
  const std::string last_words(900, 'x');
  for (int i = 0; i < 100; ++i) second.Say(last_words);
  second.client.Disconnect();
  Lines expected(100, last_words);
  expected.insert(expected.end(), {"left 2", "destroyed 2001"});
  EXPECT_EQ(Await(first, expected.size()), expected);

  EXPECT_TRUE(server->Stop(SIGTERM));
  EXPECT_THAT(Await(first, 1), ElementsAre(Line("lost", DisconnectCause::Closed)));
}

// ENet waits twice as long before each new try of a reliable message that goes unacknowledged, so after a dropout of
// seconds its next try may come seconds after the line is back, and everything after it waits. ENet's clock and the
// client's jump through the dropout here and then stand still, so that only the first datagram heard after the
// silence can bring the message through: the client's ping is answered, and what it owes goes again at once.
TEST_F(RealServer, SendsAgainAtOnceWhenTheLineComesBack) {
  constexpr Time kDropout = 9s;  // Short of the silence limits.
  constexpr Time kStep = 50ms;
  constexpr Time kPastTheNextPing = 300ms;  // Pings go four times a second.
  Start();
  const std::uint32_t phone = LoopbackAddress(LoopbackNetwork::Match, 1);
  sim::SlowRelay relay(server->Address(), {});
  relay.SetLine(phone, {});
  connector = [&] { return ConnectOverEnet(relay.Address(), phone); };
  Witness& player = Enter(true);

  relay.DropOut(phone, 1h);
  player.Say("back", Target::AllInOrder);
  const enet_uint32 enet_start = enet_time_get();
  const Time start = RealTime();
  Time since{};
  const auto serve = [&] {
    enet_time_set(enet_start + static_cast<enet_uint32>(since.count()));
    player.client.Dispatch(start + since);
  };
  for (; since < kDropout; since += kStep) serve();
  relay.DropOut(phone, {});
  since += kPastTheNextPing;
  for (const Time limit = RealTime() + kPatience; player.heard.empty() && RealTime() < limit;) {
    serve();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_THAT(player.News(), ElementsAre("back"));
}

TEST_F(RealServer, NoticesAKilledClient) {
  Start({"--silence", "3"});
  Witness& survivor = Enter(true);
  const pid_t victim = fork();
  ASSERT_GE(victim, 0);
  if (victim == 0) {
    std::list<Witness> parents;  // Not this process's to serve or to close.
    parents.swap(witnesses);
    Enter(false);
    raise(SIGKILL);
  }
  EXPECT_THAT(Await(survivor, 2), ElementsAre("joined 2", "left 2"));
  waitpid(victim, nullptr, 0);
}

TEST_F(RealServer, AKilledServerIsALostConnection) {
  Start();
  Enter(true);
  Witness& second = Enter(false);
  server->Stop(SIGKILL);
  const Time now = RealTime();
  for (Time later = 1s; later <= 2 * RoomClient::kSilenceLimit; later += 1s) second.client.Dispatch(now + later);
  EXPECT_THAT(second.News(), ElementsAre(Line("lost", DisconnectCause::Silence)));
  EXPECT_GT(second.client.Ping(), 5s) << "it rises once the connection is lost";
}

TEST_F(RealServer, OutlastsRandomAndTruncatedPackets) {
  Start();
  Witness& first = Enter(true);
  Witness& second = Enter(false);
  std::mt19937 random(7);
  const auto noise = [&](std::size_t size) {
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
  };

  // Below ENet: datagrams of any size, half of them addressed as a first packet is, so that they get parsed.
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in address{AF_INET, htons(server->Address().port), {htonl(INADDR_LOOPBACK)}};
  for (int i = 0; i < 2000; ++i) {
    Bytes datagram = noise(i % 100 == 0 ? 9000 : 2 + random() % 80);
    if (i % 2 == 1) std::ranges::copy(Bytes{0x0F, 0xFF}, datagram.begin());
    sendto(raw, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  close(raw);

  // Above it: from inside a room of its own, damaged requests, and at last one that is cut short.
  const Bytes samples[] = {
      Encode(request::Call{{1, "Roll", {std::uint8_t{6}, "text", 70}}, true, Buffering::ForLateJoiners, 1}),
      Encode(request::SetProperties{{{"name", "Maya"}, {"coinValues", 70}}}), Encode(request::SetMaster{1}),
      Encode(request::Instantiate{"Hero"})};
  for (int round = 0; round < 100; ++round) {
    const std::unique_ptr<Connection> vandal = connector();
    const auto awaits = [&](TransportEvent::Kind kind) {
      return RunUntil([&] { return std::ranges::count(vandal->Poll(), kind, &TransportEvent::kind) > 0; });
    };
    ASSERT_TRUE(awaits(TransportEvent::Kind::Opened));
    vandal->Send(Encode(request::Hello{.gameVersion = "1"}));
    vandal->Send(Encode(request::JoinLobby{}));
    vandal->Send(Encode(request::CreateRoom{"den"}));
    for (int i = 0; i < 5; ++i) {
      Bytes damaged = round % 10 == 0 ? noise(random() % 3000) : samples[random() % std::size(samples)];
      if (!damaged.empty()) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
      vandal->Send(damaged);
    }
    vandal->Send(Bytes(samples[0].begin(), samples[0].begin() + round % std::ssize(samples[0])));
    ASSERT_TRUE(awaits(TransportEvent::Kind::Closed)) << "round " << round;
  }

  first.Say("all is well");
  EXPECT_THAT(Await(second, 1), ElementsAre("all is well"));
  EXPECT_TRUE(server->Stop(SIGTERM));
}

// Where the system refuses to share the port, or to steer what comes in to the door, the server still starts, on its
// own socket alone, which nobody else may share, and judges the requests for a connection itself.
class RefusingSystem : public RealServer, public testing::WithParamInterface<const char*> {};

TEST_P(RefusingSystem, StartsAloneAndLetsNewcomersIn) {
  constexpr int kNewcomers = 10;
  Start({GetParam(), QUILLORY_SERVER_PROGRAM}, QUILLORY_REFUSING_PROGRAM);
  const int sharer = socket(AF_INET, SOCK_DGRAM, 0);
  const int yes = 1;
  ASSERT_EQ(setsockopt(sharer, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes), 0);
  const sockaddr_in port{AF_INET, htons(server->Address().port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_NE(bind(sharer, reinterpret_cast<const sockaddr*>(&port), sizeof port), 0) << "the port could be shared";
  close(sharer);
  for (int newcomer = 0; newcomer < kNewcomers; ++newcomer) {
    RoomClient& client = witnesses.emplace_back(connector).client;
    client.Connect("1", RealTime());
    EXPECT_TRUE(RunUntil([&] { return client.State() == ClientState::InLobby; }));
  }
  const sim::CookieFlood made_up(server->Address(), 1, 10'000);
  EXPECT_TRUE(RunUntil([&] { return made_up.Sent() > 1'000; }));
  EXPECT_EQ(made_up.Answered(), 0);
}

INSTANTIATE_TEST_SUITE_P(RealServer, RefusingSystem, testing::Values("reuseport", "steering"));

// Requests for a connection that go no further, from many addresses. Made-up senders never get a slot; those who have
// their addresses get as many as the addresses may hold, and hold them, asking again as each gives up, while a
// newcomer gets in and the match beside them plays on.
TEST_F(RealServer, LetsNewcomersInThroughAFloodOfHalfOpenHandshakes) {
  constexpr int kAddresses = 64, kRequestsEach = 66;
  constexpr Time kRound = 250ms;
  const int per_address = kHandshakesPerAddress;
  Start();
  Witness& first = Enter(true);
  Witness& second = Enter(false);
  std::vector<std::uint32_t> their_own;
  for (int index = 0; index < kAddresses; ++index) their_own.push_back(LoopbackAddress(LoopbackNetwork::Crowd, index));
  sim::HandshakeFlood forged(server->Address(), kAddresses);
  sim::HandshakeFlood real(server->Address(), their_own, sim::HandshakeFlood::Senders::Real);
  for (sim::HandshakeFlood* flood : {&forged, &real}) flood->Send(kAddresses * kRequestsEach);
  EXPECT_TRUE(RunUntil(
      [&] { return std::ranges::all_of(real.Answered(), [&](int answers) { return answers == per_address; }); }));

  // The flood goes on, as its handshakes give up, and gets new answers for them.
  Time next_round = RealTime();
  const auto flood_on = [&] {
    if (RealTime() < next_round) return;
    forged.Send(kAddresses);
    real.Send(kAddresses);
    next_round += kRound;
  };
  RoomClient& newcomer = witnesses.emplace_back(connector).client;
  newcomer.Connect("1", RealTime());
  EXPECT_TRUE(RunUntil([&] {
    flood_on();
    return newcomer.State() == ClientState::InLobby;
  }));
  first.Say("all is well");
  EXPECT_THAT(Await(second, 1), ElementsAre("all is well"));
  EXPECT_TRUE(RunUntil([&] {
    flood_on();
    return std::ranges::all_of(real.Answered(), [&](int answers) { return answers > per_address; });
  }));
  EXPECT_THAT(forged.Answered(), testing::Each(0));
  EXPECT_GT(forged.Cookies(), 0);
  first.Say("still well");
  EXPECT_THAT(Await(second, 1), ElementsAre("still well"));
}

// A class behind one router on a slow line: they all connect at the same instant, make rooms and join their friends'
// rooms, beside one of them who tries codes as fast as it may, and none is refused or kept waiting for it.
TEST_F(RealServer, AClassBehindOneSlowAddressGetsInAtTheFirstTry) {
  constexpr int kPairs = 15;
  Start();
  const std::uint32_t school = LoopbackAddress(LoopbackNetwork::Crowd, 3);
  const sim::SlowRelay router(server->Address(), {.outside = school});
  Witness& guesser =
      witnesses.emplace_back([address = server->Address(), school] { return ConnectOverEnet(address, school); });
  guesser.client.Connect("1", RealTime());
  int guesses = 0;
  const auto guess = [&] {
    if (guesser.client.State() == ClientState::InLobby) guesser.client.JoinRoom(std::to_string(10'000 + guesses++));
  };
  ASSERT_TRUE(RunUntil([&] {
    guess();
    return guesses > ServerLimits{}.guessBurst;
  }));

  std::vector<Witness*> pupils;
  for (int pupil = 0; pupil < 2 * kPairs; ++pupil) {
    pupils.push_back(&witnesses.emplace_back([address = router.Address()] { return ConnectOverEnet(address); }));
    pupils.back()->client.Connect("1", RealTime());
  }
  std::vector<bool> has_asked(pupils.size());
  EXPECT_TRUE(RunUntil([&] {
    guess();
    for (int pupil = 0; pupil < 2 * kPairs; ++pupil) {
      RoomClient& client = pupils[pupil]->client;
      const std::string code = std::to_string(20'000 + pupil % kPairs);
      const bool is_creator = pupil < kPairs;
      if (client.State() != ClientState::InLobby || has_asked[pupil]) continue;
      if (!is_creator && !pupils[pupil - kPairs]->client.InRoom()) continue;
      has_asked[pupil] = true;
      is_creator ? client.CreateRoom(code, {.visible = false}) : client.JoinRoom(code);
    }
    return std::ranges::all_of(pupils, [](Witness* pupil) { return pupil->client.InRoom(); });
  }));

  for (Witness* pupil : pupils) {
    EXPECT_THAT(pupil->heard, testing::Each(testing::StartsWith("joined"))) << pupil->client.Room().name;
  }
  EXPECT_THAT(guesser.News(), testing::Contains(testing::StartsWith("put off")));
  // All leave together, rather than each waiting in turn for its goodbye to cross the slow line.
  for (Witness* pupil : pupils) pupil->client.Disconnect();
  RunUntil([&, end = RealTime() + 1s] { return RealTime() > end; });
}

// Requests made up in an address's name cost it nothing: its players still get in at the first try.
TEST_F(RealServer, ForgedRequestsLeaveAnAddressItsHandshakes) {
  constexpr int kFamily = 5, kForgedEachRound = 20;
  Start();
  const std::uint32_t home = LoopbackAddress(LoopbackNetwork::Crowd, 4);
  sim::HandshakeFlood forger(server->Address(), std::vector{home});
  forger.Send(kForgedEachRound);
  std::vector<Witness*> family;
  for (int member = 0; member < kFamily; ++member) {
    family.push_back(
        &witnesses.emplace_back([address = server->Address(), home] { return ConnectOverEnet(address, home); }));
    family.back()->client.Connect("1", RealTime());
  }
  EXPECT_TRUE(RunUntil([&] {
    forger.Send(kForgedEachRound);
    return std::ranges::all_of(family, [](Witness* member) { return member->client.State() == ClientState::InLobby; });
  }));
  for (Witness* member : family) EXPECT_THAT(member->News(), IsEmpty());
  EXPECT_THAT(forger.Answered(), testing::Each(0));
  EXPECT_GT(forger.Cookies(), 0);
}

// A neighbour whose connections ask to join by made-up codes all the time, whatever they are told, has spent its
// address's guesses; friends at that address who make a room and join it wait only for their turn.
TEST_F(RealServer, FriendsBesideANeighbourWhoGuessesAllTheTimeGetIn) {
  constexpr int kNeighbours = 20;
  Start();
  const std::uint32_t home = LoopbackAddress(LoopbackNetwork::Crowd, 5);
  std::vector<sim::Nuisance> neighbours;
  for (int index = 0; index < kNeighbours; ++index) neighbours.emplace_back(server->Address(), home, "1", index);
  const auto guess_for = [&](Time span) {
    RunUntil([&, end = RealTime() + span] {
      for (sim::Nuisance& neighbour : neighbours) neighbour.Serve();
      return RealTime() > end;
    });
  };
  guess_for(3s);
  const auto at_home = [address = server->Address(), home] { return ConnectOverEnet(address, home); };
  Witness& creator = witnesses.emplace_back(at_home);
  Witness& joiner = witnesses.emplace_back(at_home);
  for (Witness* friend_ : {&creator, &joiner}) friend_->client.Connect("1", RealTime());
  bool has_joined = false, has_created = false;
  EXPECT_TRUE(RunUntil([&] {
    for (sim::Nuisance& neighbour : neighbours) neighbour.Serve();
    if (creator.client.State() == ClientState::InLobby && !std::exchange(has_created, true)) {
      creator.client.CreateRoom("24680", {.visible = false});
    }
    if (creator.client.InRoom() && joiner.client.State() == ClientState::InLobby && !std::exchange(has_joined, true)) {
      joiner.client.JoinRoom("24680");
    }
    return joiner.client.InRoom();
  }));
  EXPECT_THAT(creator.News(), testing::Contains("put off: address"));
}

// Made-up cookies are dropped unanswered, so that a flood of them costs the server little more than reading it, and
// first requests are answered however many come from one address: the match beside them and a newcomer notice nothing.
TEST_F(RealServer, AnswersNoMadeUpCookie) {
  constexpr int kFirstRequests = 200;
  Start();
  Witness& first = Enter(true);
  Witness& second = Enter(false);
  {
    const sim::CookieFlood made_up(server->Address(), 2, 50'000);
    sim::HandshakeFlood first_requests(server->Address(), 1);
    first_requests.Send(kFirstRequests);
    for (int call = 0; call < 5; ++call) {
      first.Say("all is well");
      EXPECT_THAT(Await(second, 1), ElementsAre("all is well"));
    }
    EXPECT_TRUE(Enter(false).client.InRoom());
    EXPECT_TRUE(RunUntil([&] { return made_up.Sent() > 10'000; }));
    EXPECT_TRUE(RunUntil([&] {
      first_requests.Answered();
      return first_requests.Cookies() == kFirstRequests;
    }));
    EXPECT_EQ(made_up.Answered(), 0);
  }
  EXPECT_TRUE(server->Stop(SIGTERM));
}

// A client that vanishes without a word frees its slot once it has been silent for long, so that an address that may
// hold one connection gets the next one in, however many have vanished before.
TEST_F(RealServer, AVanishedClientFreesItsSlot) {
  constexpr int kVanished = 3;
  constexpr Time kWellBeforeTheTransportGivesUp = 8s;
  Start({"--silence", "2", "--connections-per-address", "1"});
  const std::uint32_t home = LoopbackAddress(LoopbackNetwork::Crowd, 5);
  for (int vanished = 0; vanished < kVanished; ++vanished) {
    {
      BarePeer phone(server->Address(), home);
      ASSERT_TRUE(RunUntil([&] { return phone.IsConnected(); }));
    }
    const Time gone = RealTime();
    Witness& next =
        witnesses.emplace_back([address = server->Address(), home] { return ConnectOverEnet(address, home); });
    EXPECT_TRUE(RunUntil([&] {
      if (next.client.State() == ClientState::Disconnected) next.client.Connect("1", RealTime());
      return next.client.State() == ClientState::InLobby;
    }));
    EXPECT_LT(RealTime() - gone, kWellBeforeTheTransportGivesUp) << vanished;
    next.client.Disconnect();
    witnesses.pop_back();
  }
}

TEST_F(RealServer, AFullServerSaysSo) {
  const std::unique_ptr<EnetListener> listener = ListenOverEnet({.port = 0}, 8, 2);
  std::vector<std::unique_ptr<Connection>> clients;
  std::vector<std::vector<TransportEvent>> heard(3);
  for (int client = 0; client < 3; ++client) clients.push_back(ConnectOverEnet({.port = listener->Port()}));
  const auto opened = [&](int client) {
    return std::ranges::count(heard[client], TransportEvent::Kind::Opened, &TransportEvent::kind) > 0;
  };
  EXPECT_TRUE(RunUntil([&] {
    listener->Poll();
    for (int client = 0; client < 3; ++client)
      std::ranges::move(clients[client]->Poll(), std::back_inserter(heard[client]));
    return opened(0) && opened(1) && !heard[2].empty();
  }));
  EXPECT_THAT(heard[2],
              ElementsAre(testing::Field(&TransportEvent::message, Encode(event::Goodbye{DisconnectCause::ServerFull})),
                          testing::Field(&TransportEvent::kind, TransportEvent::Kind::Closed)));
}

long PeakKilobytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  long kilobytes = 0;
  EXPECT_TRUE(status >> kilobytes);
  return kilobytes;
}

TEST_F(RealServer, KeepsNoMemoryForMessagesOfAMillionPieces) {
  Start();
  Witness& honest = Enter(true);
  BarePeer vandal(server->Address());
  ASSERT_TRUE(RunUntil([&] { return vandal.IsConnected(); }));
  const ENetPeer* peer = vandal.peer;
  const ENetAddress address = vandal.server;

  const long before = PeakKilobytes(server->Id());
  for (std::uint16_t sequence = 1; sequence <= 1000; ++sequence) {
    std::uint16_t header = htons(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    ENetProtocolSendFragment piece{.header = {ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 0, htons(sequence)},
                                   .startSequenceNumber = htons(sequence),
                                   .fragmentCount = htonl(ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT),
                                   .totalLength = htonl(1)};
    const ENetBuffer datagram[] = {{&header, sizeof header}, {&piece, sizeof piece}};
    enet_socket_send(vandal.host->socket, &address, datagram, std::size(datagram));
    if (sequence % 100 != 0) continue;
    honest.Say("all is well", Target::AllInOrder);
    ASSERT_THAT(Await(honest, 1), ElementsAre("all is well"));
  }
  EXPECT_LT(PeakKilobytes(server->Id()) - before, 20'000);
}

TEST_F(RealServer, LetsGoOfAClientThatTakesNothingIn) {
  const std::unique_ptr<EnetListener> listener = ListenOverEnet({.port = 0}, 1);
  const std::unique_ptr<Connection> client = ConnectOverEnet({.port = listener->Port()});
  std::vector<TransportEvent> events;
  std::size_t received = 0;
  const auto exchange = [&] {
    received += std::ranges::count(client->Poll(), TransportEvent::Kind::Message, &TransportEvent::kind);
    events = listener->Poll();
    return !events.empty();
  };
  ASSERT_TRUE(RunUntil(exchange));
  const PeerId peer = events.front().peer;

  // Any amount may pass while the client keeps up.
  constexpr std::size_t kBatch = 50, kMessages = 2000;
  const Bytes message(1000);
  for (std::size_t sent = 1; sent <= kMessages; ++sent) {
    listener->Send(peer, message);
    if (sent % kBatch != 0) continue;
    ASSERT_TRUE(RunUntil([&] { return exchange() || received == sent; }));
    ASSERT_EQ(received, sent);
  }
  for (std::size_t sent = 0; sent < kMessages; ++sent) listener->Send(peer, message);
  EXPECT_THAT(listener->Poll(), ElementsAre(testing::Field(&TransportEvent::kind, TransportEvent::Kind::Closed)));
}

TEST_F(RealServer, StartsByItselfAndGoesWhenIdle) {
  const Endpoint address{"localhost", ListenOverEnet({.port = 0}, 1)->Port()};
  connector = MakeSelfServingConnector(address, QUILLORY_SERVER_PROGRAM, 3s);
  int inheritable[2];
  ASSERT_EQ(pipe(inheritable), 0);
  Witness& first = Enter(true);
  Enter(false);
  EXPECT_THAT(Await(first, 1), ElementsAre("joined 2"));

  close(inheritable[1]);
  pollfd read_end{.fd = inheritable[0]};
  EXPECT_EQ(poll(&read_end, 1, 0), 1) << "the server holds a descriptor of ours";
  close(inheritable[0]);

  witnesses.clear();
  EXPECT_TRUE(RunUntil([&] {
    try {
      return ListenOverEnet(address, 1) != nullptr;
    } catch (const std::runtime_error&) {
      return false;
    }
  }));
}

}  // namespace
}  // namespace quillory::net
