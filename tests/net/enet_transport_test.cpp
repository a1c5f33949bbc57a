// The server's end of the ENet transport in this process, where the test holds ENet's clock: what its defences do
// when they are themselves the target.
#include <enet/enet.h>
#include <enet/time.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "net/enet_transport.h"
#include "sim/bare_peer.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using sim::BarePeer;

constexpr Time kPatience = 30s;

// ENet's clock, which the test moves on by hand; it stands still in between.
class EnetClock {
 public:
  EnetClock() : start_(enet_time_get()) { Hold(); }
  void Hold() const { enet_time_set(start_ + static_cast<enet_uint32>(since_.count())); }
  void Advance(Time span) {
    since_ += span;
    Hold();
  }
  Time Since() const { return since_; }

 private:
  enet_uint32 start_;
  Time since_{};
};

struct Side {
  std::unique_ptr<Connection> connection;
  bool isOpen = false;
  std::vector<Bytes> heard;

  void Serve(const EnetClock& clock) {
    clock.Hold();
    for (TransportEvent& event : connection->Poll()) {
      if (event.kind == TransportEvent::Kind::Opened) isOpen = true;
      if (event.kind == TransportEvent::Kind::Message) heard.push_back(std::move(event.message));
    }
  }
};

class ServerEnd : public testing::Test {
 protected:
  ServerEnd() : listener(ListenOverEnet({"127.0.0.1", 0}, 64)), address{"127.0.0.1", listener->Port()} {}

  std::vector<TransportEvent> Serve() {
    clock.Hold();
    std::vector<TransportEvent> events = listener->Poll();
    listener->Flush();
    for (const TransportEvent& event : events) {
      if (event.kind == TransportEvent::Kind::Opened) opened.push_back(event.peer);
    }
    return events;
  }

  // Until it holds, serving the server and these sides, in real time but for ENet's clock.
  bool ServeUntil(const std::function<bool()>& holds, std::initializer_list<Side*> sides = {}) {
    for (const Time limit = RealTime() + kPatience; !holds(); std::this_thread::sleep_for(1ms)) {
      if (RealTime() > limit) return false;
      Serve();
      for (Side* side : sides) side->Serve(clock);
    }
    return true;
  }

  Side Dial() const { return {ConnectOverEnet(address)}; }

  void SendRaw(int socket, std::span<const std::uint8_t> datagram) const {
    const sockaddr_in to{AF_INET, htons(address.port), {htonl(INADDR_LOOPBACK)}};
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }

  EnetClock clock;
  std::unique_ptr<EnetListener> listener;
  Endpoint address;
  std::vector<PeerId> opened;
};

// A doorbell that the host's full socket drops loses only its own request, which its client sends again; the next
// newcomer is let in by its own. ENet's clock stands still, so that nobody sends anything again until it moves on.
TEST_F(ServerEnd, ALostDoorbellCostsNothingLasting) {
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  // Datagrams that name peer 0, which nobody is, go to the host: large ones to fill its socket, and small ones to fill
  // what room is left.
  for (const std::size_t size : {1000, 2}) {
    const std::vector<std::uint8_t> for_nobody(size);
    for (int i = 0; i < 20'000; ++i) SendRaw(raw, for_nobody);
  }
  close(raw);

  Side first = Dial();
  for (const Time until = RealTime() + 500ms; RealTime() < until; std::this_thread::sleep_for(1ms)) first.Serve(clock);
  for (int i = 0; i < 20; ++i) Serve();
  ASSERT_FALSE(first.isOpen) << "its doorbell was not lost after all";

  Side second = Dial();
  EXPECT_TRUE(ServeUntil([&] { return second.isOpen && opened.size() == 1; }, {&first, &second}));
  EXPECT_FALSE(first.isOpen);
  clock.Advance(3s);
  EXPECT_TRUE(ServeUntil([&] { return first.isOpen && opened.size() == 2; }, {&first, &second}));
}

// Empty datagrams end ENet's read of its socket, and a flood of them would leave it a datagram or two at each read:
// each poll reads all that a connected client sent, however many empty ones come between.
TEST_F(ServerEnd, ReadsWhatABurstOfEmptyDatagramsSurrounds) {
  Side client = Dial();
  ASSERT_TRUE(ServeUntil([&] { return client.isOpen && !opened.empty(); }, {&client}));
  Serve();
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  constexpr int kMessages = 8;
  for (int message = 0; message < kMessages; ++message) {
    for (int i = 0; i < 300; ++i) SendRaw(raw, {});
    client.connection->Send({static_cast<std::uint8_t>(message)});
  }
  close(raw);
  int heard = 0;
  for (const TransportEvent& event : Serve()) heard += event.kind == TransportEvent::Kind::Message ? 1 : 0;
  EXPECT_EQ(heard, kMessages);
}

// Members that keep themselves alive with an acknowledgement of a message they were never sent, and take in nothing,
// or nothing after the first few calls, would have had all that they owe sent again each time they came back after a
// second of silence. They are sent no more than one that comes back just often enough not to be silent, which ENet's
// own tries, further and further apart, serve. All stand beside a room that keeps calling, for half a minute of ENet's
// clock.
TEST_F(ServerEnd, ResendsAfterSilenceNothingToAPeerThatTakesNothingIn) {
  constexpr Time kStep = 10ms, kCallEvery = 200ms, kSpan = 30s, kFirstCalls = 500ms;
  struct Member {
    Time comesBackEvery;
    bool takesInTheFirstCalls;
    std::unique_ptr<BarePeer> peer;
    std::size_t pulled = 0;
  };
  std::array<Member, 3> members = {{{1100ms, false}, {1100ms, true}, {900ms, false}}};
  for (Member& member : members) member.peer = std::make_unique<BarePeer>(address);
  ASSERT_TRUE(ServeUntil([&] {
    return std::ranges::all_of(members, [](Member& member) { return member.peer->IsConnected(); }) &&
           opened.size() == members.size();
  }));
  const Bytes call(400, 'c');
  for (Time since{}; since < kSpan; since += kStep) {
    clock.Advance(kStep);
    if (since % kCallEvery == Time{}) {
      for (const PeerId peer : opened) listener->Send(peer, call);
    }
    Serve();
    for (Member& member : members) {
      if (member.takesInTheFirstCalls && since == kFirstCalls) member.peer->IsConnected();
      member.pulled += member.peer->Drain();
      if (since % member.comesBackEvery == Time{}) member.peer->AcknowledgeNothing(member.peer->latestTheirTime);
    }
  }
  const std::size_t served_by_enet = members[2].pulled;
  EXPECT_GT(served_by_enet, 0u);
  for (const Member& member : std::span(members).first(2)) {
    EXPECT_LE(member.pulled, 2 * served_by_enet) << member.pulled << " bytes against " << served_by_enet;
  }
}

}  // namespace
}  // namespace quillory::net
