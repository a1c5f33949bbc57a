#include "sim/slow_relay.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <queue>
#include <random>
#include <stdexcept>
#include <vector>

namespace quillory::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLongestSleep = 5ms;  // So that the relay notices in time that it is to stop.
constexpr std::size_t kLargestDatagram = 65536;

int BoundSocket(std::uint32_t host, std::uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_in address{AF_INET, htons(port), {host}};
  if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error(fmt::format("the relay cannot bind an address: {}", std::strerror(errno)));
  }
  return socket;
}

sockaddr_in AddressOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return address;
}

struct Link {
  sockaddr_in client{};
  int upstream = -1;  // Bound to the outside address, on a port of its own.
  Clock::duration delay{};
};

struct Datagram {
  Clock::time_point due;
  std::uint64_t order;  // Ties keep the order of arrival.
  int socket;
  sockaddr_in to;
  std::vector<std::uint8_t> bytes;

  bool operator>(const Datagram& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
};

}  // namespace

SlowRelay::SlowRelay(const net::Endpoint& server, Options options)
    : inside_(BoundSocket(htonl(INADDR_LOOPBACK), 0)),
      address_{"127.0.0.1", ntohs(AddressOf(inside_).sin_port)},
      thread_([this, server, options] { Run(server, options); }) {}

SlowRelay::~SlowRelay() {
  is_stopping_ = true;
  thread_.join();
  close(inside_);
}

void SlowRelay::Run(const net::Endpoint& server_endpoint, Options options) {
  const sockaddr_in server{AF_INET, htons(server_endpoint.port), {server_endpoint.NumericHost().value()}};
  std::mt19937_64 random(options.seed);
  std::uniform_int_distribution<std::int64_t> delay(options.leastOneWay.count(), options.mostOneWay.count());
  std::map<std::pair<std::uint32_t, std::uint16_t>, Link> links;  // By the client's address and port.
  std::map<int, const Link*> links_by_upstream;
  std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> in_flight;
  std::uint64_t arrivals = 0;
  std::vector<std::uint8_t> buffer(kLargestDatagram);

  const auto take_in = [&](int socket, const Link* link) {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t length;
         (length = recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size)) >= 0;
         size = sizeof from) {
      if (!link) {
        Link& found = links[{from.sin_addr.s_addr, from.sin_port}];
        if (found.upstream < 0) {
          found = {from, BoundSocket(options.outside, 0), std::chrono::milliseconds(delay(random))};
          links_by_upstream[found.upstream] = &found;
        }
        in_flight.push({Clock::now() + found.delay,
                        arrivals++,
                        found.upstream,
                        server,
                        {buffer.begin(), buffer.begin() + length}});
      } else {
        in_flight.push(
            {Clock::now() + link->delay, arrivals++, inside_, link->client, {buffer.begin(), buffer.begin() + length}});
      }
    }
  };

  std::vector<pollfd> sockets;
  while (!is_stopping_) {
    for (; !in_flight.empty() && in_flight.top().due <= Clock::now(); in_flight.pop()) {
      const Datagram& datagram = in_flight.top();
      sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
             reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
    }
    sockets.assign({{.fd = inside_, .events = POLLIN}});
    for (const auto& [upstream, link] : links_by_upstream) sockets.push_back({.fd = upstream, .events = POLLIN});
    auto sleep = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestSleep);
    if (!in_flight.empty()) {
      sleep = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(in_flight.top().due - Clock::now()), 0ms, sleep);
    }
    poll(sockets.data(), sockets.size(), static_cast<int>(sleep.count()));
    for (const pollfd& socket : sockets) {
      if ((socket.revents & POLLIN) == 0) continue;
      take_in(socket.fd, socket.fd == inside_ ? nullptr : links_by_upstream.at(socket.fd));
    }
  }
  for (const auto& [upstream, link] : links_by_upstream) close(upstream);
}

}  // namespace quillory::sim
