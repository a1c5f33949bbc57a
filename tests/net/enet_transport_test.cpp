// The server's end of the ENet transport in this process: what its defences do when they are themselves the target.
#include <enet/enet.h>
#include <enet/time.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "net/enet_transport.h"
#include "sim/bare_peer.h"
#include "sim/handshake_flood.h"
#include "sim/loopback_address.h"
#include "support/refusing_system.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;
using sim::BarePeer;
using sim::HandshakeFlood;

constexpr Time kPatience = 30s;
constexpr int kMessagesAmongEmptyDatagrams = 8;

class ServerEnd : public testing::Test {
 protected:
  ServerEnd() : listener(ListenOverEnet({"127.0.0.1", 0}, 64)), address{"127.0.0.1", listener->Port()} {}

  std::vector<TransportEvent> Serve() {
    std::vector<TransportEvent> events = listener->Poll();
    listener->Flush();
    for (const TransportEvent& event : events) {
      if (event.kind == TransportEvent::Kind::Opened) opened.push_back(event.peer);
    }
    return events;
  }

  // Until it holds, serving the server.
  bool ServeUntil(const std::function<bool()>& holds) {
    for (const Time limit = RealTime() + kPatience; !holds(); std::this_thread::sleep_for(1ms)) {
      if (RealTime() > limit) return false;
      Serve();
    }
    return true;
  }

  std::unique_ptr<EnetListener> listener;
  Endpoint address;
  std::vector<PeerId> opened;
};

// A doorbell that the host's full socket drops loses only its own request; the next newcomer is let in by its own. The
// newcomers send each request once and never again, unless told to, so that nothing but the right bell lets them in.
TEST_F(ServerEnd, ALostDoorbellCostsNothingLasting) {
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in to{AF_INET, htons(address.port), {htonl(INADDR_LOOPBACK)}};
  // Datagrams that name peer 0, which nobody is, go to the host: large ones to fill its socket, and small ones to fill
  // what room is left.
  for (const std::size_t size : {1000, 2}) {
    const std::vector<std::uint8_t> for_nobody(size);
    for (int i = 0; i < 20'000; ++i) {
      sendto(raw, for_nobody.data(), size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
  }
  close(raw);
  const auto newcomer = [&](int index) {
    return std::make_unique<HandshakeFlood>(address,
                                            std::vector{sim::LoopbackAddress(sim::LoopbackNetwork::Newcomers, index)},
                                            HandshakeFlood::Senders::Real);
  };
  const auto is_let_in = [](HandshakeFlood& flood) { return flood.Answered().front() > 0; };

  const std::unique_ptr<HandshakeFlood> first = newcomer(0);
  first->Send(1);
  for (const Time limit = RealTime() + kPatience; first->Cookies() == 0 && RealTime() < limit;) first->Answered();
  ASSERT_EQ(first->Cookies(), 1) << "it was never answered";
  std::this_thread::sleep_for(
      100ms);  // Its request with the cookie goes to the door, whose bell finds the socket full.
  for (int i = 0; i < 20; ++i) Serve();
  ASSERT_FALSE(is_let_in(*first)) << "its doorbell was not lost after all";

  const std::unique_ptr<HandshakeFlood> second = newcomer(1);
  second->Send(1);
  EXPECT_TRUE(ServeUntil([&] { return is_let_in(*second); }));
  EXPECT_FALSE(is_let_in(*first));
  first->Send(1);  // As its client does when it hears nothing.
  EXPECT_TRUE(ServeUntil([&] { return is_let_in(*first); }));
}

// Empty datagrams end ENet's read of its socket, and a flood of them would leave it a datagram or two at each read:
// each poll reads all that a connected client sent, however many empty ones come between. The number heard.
int HeardThroughEmptyDatagrams() {
  const std::unique_ptr<EnetListener> listener = ListenOverEnet({"127.0.0.1", 0}, 64);
  const std::unique_ptr<Connection> client = ConnectOverEnet({"127.0.0.1", listener->Port()});
  const auto opens = [](const std::vector<TransportEvent>& events) {
    return std::ranges::count(events, TransportEvent::Kind::Opened, &TransportEvent::kind) > 0;
  };
  for (bool is_open = false, is_open_here = false; !is_open || !is_open_here; std::this_thread::sleep_for(1ms)) {
    is_open |= opens(listener->Poll());
    listener->Flush();
    is_open_here |= opens(client->Poll());
  }
  listener->Poll();
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in to{AF_INET, htons(listener->Port()), {htonl(INADDR_LOOPBACK)}};
  for (int message = 0; message < kMessagesAmongEmptyDatagrams; ++message) {
    for (int i = 0; i < 300; ++i) sendto(raw, nullptr, 0, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    client->Send({static_cast<std::uint8_t>(message)});
  }
  close(raw);
  const std::vector<TransportEvent> events = listener->Poll();
  return static_cast<int>(std::ranges::count(events, TransportEvent::Kind::Message, &TransportEvent::kind));
}

TEST(ServerEndAlone, ReadsWhatABurstOfEmptyDatagramsSurrounds) {
  EXPECT_EQ(HeardThroughEmptyDatagrams(), kMessagesAmongEmptyDatagrams);
}

// The same where the system cannot steer them away, and the transport takes them off the socket itself.
TEST(ServerEndAlone, ReadsWhatABurstOfEmptyDatagramsSurroundsWhereNothingSteers) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(RefuseSocketOption(SO_ATTACH_REUSEPORT_CBPF) ? HeardThroughEmptyDatagrams() : 255);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kMessagesAmongEmptyDatagrams);
}

// ENet's clock, moved on by hand, so that half a minute passes in a moment. It never goes back behind what ENet may
// have read of it, whose reads take their time.
class EnetClock {
 public:
  void Advance(Time span) {
    now_ = std::max(now_, enet_time_get()) + static_cast<enet_uint32>(span.count());
    enet_time_set(now_);
  }

 private:
  enet_uint32 now_ = enet_time_get();
};

// Members that keep themselves alive with an acknowledgement of a message they were never sent, and take in nothing,
// or nothing after the first few calls, would have had all that they owe sent again each time they came back after a
// second of silence; and one that acknowledges a single message each time it comes back keeps its acknowledgements
// moving, and meets the resend's allowance. None is sent more than twice what one that comes back just often enough not
// to be silent is sent, which ENet's own tries, further and further apart, serve. All stand beside a room that keeps
// calling, for half a minute of ENet's clock.
TEST_F(ServerEnd, ResendsAfterSilenceNothingToAPeerThatTakesNothingIn) {
  constexpr Time kStep = 10ms, kCallEvery = 200ms, kSpan = 30s, kFirstCalls = 500ms;
  enum class Takes { Nothing, TheFirstCalls, OneEachTime };
  struct Member {
    Time comesBackEvery;
    Takes takes;
    std::unique_ptr<BarePeer> peer;
    std::size_t pulled = 0;
  };
  std::array<Member, 4> members = {{{1100ms, Takes::Nothing},
                                    {1100ms, Takes::TheFirstCalls},
                                    {1100ms, Takes::OneEachTime},
                                    {900ms, Takes::Nothing}}};
  for (Member& member : members) member.peer = std::make_unique<BarePeer>(address);
  ASSERT_TRUE(ServeUntil([&] {
    return std::ranges::all_of(members, [](Member& member) { return member.peer->IsConnected(); }) &&
           opened.size() == members.size();
  }));
  const Bytes call(400, 'c');
  EnetClock clock;
  for (Time since{}; since < kSpan; since += kStep) {
    clock.Advance(kStep);
    if (since % kCallEvery == Time{}) {
      for (const PeerId peer : opened) listener->Send(peer, call);
    }
    Serve();
    for (Member& member : members) {
      if (member.takes == Takes::TheFirstCalls && since == kFirstCalls) member.peer->IsConnected();
      member.pulled += member.peer->Drain();
      if (since % member.comesBackEvery != Time{}) continue;
      const enet_uint16 their_time = member.peer->latestTheirTime;
      member.takes == Takes::OneEachTime ? member.peer->AcknowledgeOldest(their_time)
                                         : member.peer->AcknowledgeNothing(their_time);
    }
  }
  const std::size_t served_by_enet = members.back().pulled;
  EXPECT_GT(served_by_enet, 0u);
  for (const Member& member : std::span(members).first(3)) {
    EXPECT_LE(member.pulled, 2 * served_by_enet) << member.pulled << " bytes against " << served_by_enet;
  }
}

}  // namespace
}  // namespace quillory::net
