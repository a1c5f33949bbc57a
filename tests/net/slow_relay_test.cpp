// The relay that makes a line bad, between two plain UDP sockets on loopback.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>

#include "sim/loopback_address.h"
#include "sim/slow_relay.h"

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;
using Line = SlowRelay::Line;

constexpr auto kPatience = 10s;
constexpr int kDatagrams = 50;  // Few enough that the sockets' buffers hold them twice over.
const std::string kLast = "last";

class Socket {
 public:
  explicit Socket(std::uint32_t host) : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
    const sockaddr_in address{AF_INET, 0, {host}};
    bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  ~Socket() { close(socket_); }

  net::Endpoint Address() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return {"127.0.0.1", ntohs(address.sin_port)};
  }

  void SendTo(const sockaddr_in& to, const std::string& text) const {
    sendto(socket_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  void SendTo(const net::Endpoint& to, const std::string& text) const {
    SendTo(sockaddr_in{AF_INET, htons(to.port), {to.NumericHost().value()}}, text);
  }

  // What arrives until the last of a batch, which the relay lets through after the others.
  std::vector<std::string> ReceiveUntil(const std::string& last) {
    return Receive([&](const std::vector<std::string>& received) { return received.back() == last; });
  }
  std::vector<std::string> Receive(int count) {
    return Receive([&](const std::vector<std::string>& received) { return std::ssize(received) == count; });
  }

  // Until `is_done` holds, looked at after each datagram, or the patience runs out.
  std::vector<std::string> Receive(const std::function<bool(const std::vector<std::string>&)>& is_done) {
    std::vector<std::string> received;
    for (const auto limit = SlowRelay::Clock::now() + kPatience; SlowRelay::Clock::now() < limit;) {
      pollfd ready{.fd = socket_, .events = POLLIN};
      poll(&ready, 1, 10);
      char bytes[64];
      socklen_t size = sizeof sender;
      for (ssize_t length;
           (length = recvfrom(socket_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&sender), &size)) >= 0;) {
        received.emplace_back(bytes, length);
        if (is_done(received)) return received;
      }
    }
    return received;
  }

  sockaddr_in sender{};  // Of what arrived last.

 private:
  int socket_;
};

// A client on an address of its own, and a server that hears it through the relay and answers it.
class SlowRelayTest : public testing::Test {
 protected:
  SlowRelayTest() { relay.SetLine(kClient, {}); }

  // Sends a batch each way under `impair`, then a last datagram on a good line, and counts what arrived before it.
  std::pair<int, int> CountThrough(const std::function<void()>& impair) {
    impair();
    for (int i = 0; i < kDatagrams; ++i) client.SendTo(relay.Address(), std::to_string(i));
    AwaitArrivals();
    client.SendTo(relay.Address(), kLast);
    const auto up = server.ReceiveUntil(kLast);
    impair();
    for (int i = 0; i < kDatagrams; ++i) server.SendTo(server.sender, std::to_string(i));
    AwaitArrivals();
    server.SendTo(server.sender, kLast);
    const auto down = client.ReceiveUntil(kLast);
    EXPECT_EQ(up.back(), kLast);
    EXPECT_EQ(down.back(), kLast);
    return {static_cast<int>(up.size()) - 1, static_cast<int>(down.size()) - 1};
  }

  // The line applies to what reaches the relay while it is set, so it is set right again once the batch is there.
  void AwaitArrivals() {
    arrived += kDatagrams + 1;  // With the last of the batch before.
    const auto limit = SlowRelay::Clock::now() + kPatience;
    while (relay.TallyOf(kClient).arrived < arrived - 1 && SlowRelay::Clock::now() < limit) {
      std::this_thread::sleep_for(1ms);
    }
    relay.SetLine(kClient, {});
    relay.DropOut(kClient, {});
  }

  int arrived = 0;
  const std::uint32_t kClient = LoopbackAddress(LoopbackNetwork::Match, 7);
  Socket server{htonl(INADDR_LOOPBACK)};
  SlowRelay relay{server.Address(), {.seed = 3}};
  Socket client{kClient};
};

TEST_F(SlowRelayTest, LosesRepeatsAndDropsOutBothWays) {
  const SlowRelay::Direction lossy{.loss = 0.5}, lost{.loss = 1}, repeating{.duplication = 1};
  const struct {
    const char* what;
    std::function<void()> impair;
    int least;  // Of the datagrams that arrive each way.
    int most;
  } cases[] = {
      {"a good line", [] {}, kDatagrams, kDatagrams},
      {"half lost",
       [&] {
         relay.SetLine(kClient, {lossy, lossy});
       },
       kDatagrams / 4, 3 * kDatagrams / 4},
      {"all lost",
       [&] {
         relay.SetLine(kClient, {lost, lost});
       },
       0, 0},
      {"all repeated",
       [&] {
         relay.SetLine(kClient, {repeating, repeating});
       },
       2 * kDatagrams, 2 * kDatagrams},
      {"a dropout", [&] { relay.DropOut(kClient, 1h); }, 0, 0},
  };
  for (const auto& kase : cases) {
    const auto [up, down] = CountThrough(kase.impair);
    EXPECT_THAT(up, testing::AllOf(testing::Ge(kase.least), testing::Le(kase.most))) << kase.what;
    EXPECT_THAT(down, testing::AllOf(testing::Ge(kase.least), testing::Le(kase.most))) << kase.what;
  }
  // The server saw the client at its own address, and the relay counted what it did.
  EXPECT_EQ(server.sender.sin_addr.s_addr, kClient);
  const SlowRelay::Tally tally = relay.TallyOf(kClient);
  EXPECT_EQ(tally.repeated, 2 * kDatagrams);
  EXPECT_EQ(tally.droppedOut, 2 * kDatagrams);
  EXPECT_GE(tally.lost, 2 * kDatagrams + kDatagrams / 2);
}

// Each datagram takes a delay of its own within the jitter, so that some overtake others, and none is lost.
TEST_F(SlowRelayTest, JitterReordersWithoutLoss) {
  const SlowRelay::Direction jittery{.delay = 20ms, .jitter = 20ms};
  relay.SetLine(kClient, {jittery, jittery});
  for (int i = 0; i < kDatagrams; ++i) client.SendTo(relay.Address(), std::to_string(i));
  std::vector<int> order;
  for (const std::string& each : server.Receive(kDatagrams)) order.push_back(std::stoi(each));
  ASSERT_EQ(order.size(), kDatagrams);
  EXPECT_FALSE(std::ranges::is_sorted(order));
  std::ranges::sort(order);
  EXPECT_EQ(std::ranges::unique(order).begin(), order.end());
}

}  // namespace
}  // namespace quillory::sim
