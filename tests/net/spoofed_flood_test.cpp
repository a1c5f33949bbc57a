// The sender of datagrams from made-up loopback addresses, against a plain UDP socket.
#include "sim/spoofed_flood.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <set>
#include <string>

#include "net/enet_datagrams.h"
#include "sim/loopback_address.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;

struct Arrival {
  std::uint32_t from = 0;  // In network byte order.
  std::uint16_t port = 0;  // In host byte order.
  std::vector<std::uint8_t> bytes;
};

class Receiver {
 public:
  Receiver() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
    const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  ~Receiver() { close(socket_); }

  sockaddr_in Address() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return address;
  }
  net::Endpoint Endpoint() const { return {"127.0.0.1", ntohs(Address().sin_port)}; }

  std::optional<Arrival> Next() {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    if (poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) <= 0) return std::nullopt;
    std::array<std::uint8_t, 256> bytes;
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    const ssize_t length =
        recvfrom(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
    if (length < 0) return std::nullopt;
    return Arrival{sender.sin_addr.s_addr, ntohs(sender.sin_port), {bytes.begin(), bytes.begin() + length}};
  }

  void Answer(const Arrival& to) const {
    const sockaddr_in address{AF_INET, htons(to.port), {to.from}};
    sendto(socket_, "ok", 2, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }

 private:
  int socket_;
};

// Each datagram of a batch comes from the address chosen for it, at the socket's port, and what is answered to one of
// those addresses comes back to the socket.
TEST(SpoofingSocket, SendsEachDatagramFromItsChosenAddress) {
  Receiver receiver;
  SpoofingSocket spoofer;
  const std::vector<std::uint32_t> sources = {LoopbackAddress(LoopbackNetwork::Flood, 0),
                                              LoopbackAddress(LoopbackNetwork::Flood, 4321),
                                              LoopbackAddress(LoopbackNetwork::Crowd, 7)};
  const std::vector<std::string> texts = {"first", "", "third"};
  std::vector<SpoofingSocket::Datagram> batch;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    batch.push_back({sources[i], {reinterpret_cast<const std::uint8_t*>(texts[i].data()), texts[i].size()}});
  }
  ASSERT_EQ(spoofer.Send(receiver.Address(), batch), 3);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const std::optional<Arrival> arrival = receiver.Next();
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->from, sources[i]);
    EXPECT_EQ(arrival->port, spoofer.Port());
    EXPECT_EQ(std::string(arrival->bytes.begin(), arrival->bytes.end()), texts[i]);
    receiver.Answer(*arrival);
  }
  int answers = 0;
  for (const auto limit = std::chrono::steady_clock::now() + kPatience;
       answers < 3 && std::chrono::steady_clock::now() < limit;) {
    answers += spoofer.Drain();
  }
  EXPECT_EQ(answers, 3);
}

// Each kind of flood sends what it says, from every one of its addresses in turn.
TEST(SpoofedFlood, SendsItsKindFromEachAddress) {
  using Kind = SpoofedFlood::Kind;
  constexpr int kRate = 2000;  // Few enough that the receiver's buffer holds them.
  const std::vector<std::uint32_t> sources = {LoopbackAddress(LoopbackNetwork::Flood, 1),
                                              LoopbackAddress(LoopbackNetwork::Flood, 2),
                                              LoopbackAddress(LoopbackNetwork::Flood, 3)};
  struct Case {
    Kind kind;
    int empty, first, made_up;  // Of every six datagrams.
  };
  for (const Case& kase : {Case{Kind::Empty, 6, 0, 0}, Case{Kind::FirstRequests, 0, 6, 0},
                           Case{Kind::MadeUpCookies, 0, 0, 6}, Case{Kind::Mixed, 0, 3, 3}}) {
    Receiver receiver;
    SpoofedFlood flood(receiver.Endpoint(), {.kind = kase.kind, .sources = sources, .perSecond = kRate});
    ASSERT_TRUE(receiver.Next()) << "the trial datagram";
    int empty = 0, first = 0, made_up = 0;
    std::set<std::uint32_t> senders;
    for (int i = 0; i < 60; ++i) {
      const std::optional<Arrival> arrival = receiver.Next();
      ASSERT_TRUE(arrival);
      senders.insert(arrival->from);
      const std::optional<ENetProtocolConnect> request = net::ConnectCommand(arrival->bytes);
      empty += arrival->bytes.empty() ? 1 : 0;
      first += request && request->data == 0 ? 1 : 0;
      made_up += request && request->data != 0 ? 1 : 0;
    }
    flood.Stop();
    EXPECT_EQ(senders, std::set(sources.begin(), sources.end()));
    EXPECT_EQ(empty, kase.empty * 10);
    EXPECT_EQ(first, kase.first * 10);
    EXPECT_EQ(made_up, kase.made_up * 10);
    EXPECT_GE(flood.Sent(), 60);
  }
}

}  // namespace
}  // namespace quillory::sim
