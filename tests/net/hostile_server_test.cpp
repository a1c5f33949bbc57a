// The room client against a server that says whatever it likes.
#include <gmock/gmock.h>

#include <set>

#include "witness.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;

// A connection on which the test puts what the server says, and which hears nothing.
class ScriptedLine final : public Connection {
 public:
  explicit ScriptedLine(std::shared_ptr<std::vector<TransportEvent>> arrivals) : arrivals_(std::move(arrivals)) {}

  std::vector<TransportEvent> Poll() override { return std::exchange(*arrivals_, {}); }
  void Send(const Bytes&) override {}
  void Close() override {}

 private:
  std::shared_ptr<std::vector<TransportEvent>> arrivals_;
};

struct HostileServer {
  HostileServer() : witness([this] { return std::make_unique<ScriptedLine>(arrivals); }) {
    arrivals->push_back({.kind = TransportEvent::Kind::Opened});
    Say(event::Welcome{});
    Say(event::LobbyJoined{});
    witness.client.Connect("1", now);
    Dispatch();
  }

  void Say(const Event& event) {
    arrivals->push_back({.kind = TransportEvent::Kind::Message, .message = Encode(event)});
  }
  void Dispatch() { witness.client.Dispatch(now += 10ms); }

  std::shared_ptr<std::vector<TransportEvent>> arrivals = std::make_shared<std::vector<TransportEvent>>();
  Time now{};
  Witness witness;
};

// As for a player who joins later: a room's list holds each actor once, and no more than a room may.
TEST(HostileServer, ARoomIsJoinedWithEachPlayerOnceAndNoMoreThanARoomHolds) {
  struct Case {
    const char* what;
    std::vector<ActorId> actors;
    std::vector<ActorId> kept;
  };
  const Case cases[] = {
      {"one actor twice", {1, 2, 1}, {1, 2}},
      {"more than a room holds", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    HostileServer server;
    RoomClient& client = server.witness.client;
    ASSERT_EQ(client.State(), ClientState::InLobby) << c.what;
    client.CreateRoom("A", {.maxPlayers = kMaxRoomPlayers});
    RoomInfo room{"A", {.maxPlayers = kMaxRoomPlayers}, 1};
    for (const ActorId actor : c.actors) room.players.push_back({actor, {{"n", actor}}});
    server.Say(event::RoomJoined{2, room});
    server.Dispatch();

    ASSERT_TRUE(client.InRoom()) << c.what;
    std::vector<ActorId> kept;
    for (const Player& player : client.Room().players) kept.push_back(player.actor);
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(std::get<std::int32_t>(client.Room().Find(1)->properties.at("n")), 1) << c.what;
  }
}

}  // namespace
}  // namespace quillory::net
