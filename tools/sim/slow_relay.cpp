/*
 * Carries UDP datagrams between clients and one server while delaying, losing and repeating them.
 * A single thread does the work: take_in receives, carry decides a datagram's fate and queues its
 * copies by due time, and send_on passes them on when due. Each client address and port gets its
 * own upstream socket, by which the server can tell clients apart and replies find their way back.
 * Other threads reach in through clients_, which mutex_ guards; links and queue belong to the
 * thread alone.
 */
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
using Clock = SlowRelay::Clock;
using Direction = SlowRelay::Direction;
using Line = SlowRelay::Line;

constexpr auto kLongestSleep = 5ms;  // So that the relay notices in time that it is to stop.
constexpr std::size_t kLargestDatagram = 65536;

// The host is expected in network byte order and the port in the machine's own. Port 0 lets the
// system pick a free one, and the caller has to close the socket.
int BoundSocket(std::uint32_t host, std::uint16_t port) {
  // Non-blocking, because take_in reads until recvfrom fails and would otherwise hang on an
  // emptied socket.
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
  int upstream = -1;     // Bound to the outside address, on a port of its own.
  SlowRelay::Line line;  // Unless the client has one of its own.
};

struct Datagram {
  Clock::time_point due;
  std::uint64_t order;  // Ties keep the order of arrival.
  int socket;
  sockaddr_in to;
  std::uint32_t client;  // Whose line it is on.
  std::vector<std::uint8_t> bytes;

  // With std::greater this puts the earliest due datagram on top of the queue; of two due at the
  // same moment, order 7 goes before order 9.
  bool operator>(const Datagram& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
};

}  // namespace

SlowRelay::SlowRelay(const net::Endpoint& server, Options options)
    : inside_(BoundSocket(htonl(INADDR_LOOPBACK), 0)),
      address_{"127.0.0.1", ntohs(AddressOf(inside_).sin_port)},
      thread_([this, server, options] { Run(server, options); }) {}

SlowRelay::~SlowRelay() {
  // The thread must have ended before inside_ is closed, as it polls and sends on that socket. It
  // sees the flag after a sleep of about 5 ms at most.
  is_stopping_ = true;
  thread_.join();
  close(inside_);
}

void SlowRelay::SetLine(std::uint32_t client, const Line& line) {
  const std::scoped_lock lock(mutex_);
  // May come before the client's first datagram, as the entry is made on demand. Datagrams already
  // queued keep their due time.
  clients_[client].line = line;
}

void SlowRelay::DropOut(std::uint32_t client, Clock::duration span, Clock::time_point start) {
  const std::scoped_lock lock(mutex_);
  // A client has one dropout window, so a further call replaces the one before.
  Client& dropped = clients_[client];
  dropped.dropoutStart = start;
  dropped.dropoutEnd = start + span;
}

SlowRelay::Tally SlowRelay::TallyOf(std::uint32_t client) const {
  const std::scoped_lock lock(mutex_);
  const auto found = clients_.find(client);
  return found == clients_.end() ? Tally{} : found->second.tally;
}

void SlowRelay::Run(const net::Endpoint& server_endpoint, Options options) {
  const sockaddr_in server{AF_INET, htons(server_endpoint.port), {server_endpoint.NumericHost().value()}};
  std::mt19937_64 random(options.seed);
  std::uniform_int_distribution<std::int64_t> delay(options.leastOneWay.count(), options.mostOneWay.count());
  std::uniform_real_distribution<double> chance;
  std::map<std::pair<std::uint32_t, std::uint16_t>, Link> links;  // By the client's address and port.
  // Pointing into links is sound because a std::map does not move its elements when others are
  // added.
  std::map<int, const Link*> links_by_upstream;
  std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> in_flight;
  std::uint64_t arrivals = 0;
  std::vector<std::uint8_t> buffer(kLargestDatagram);

  // What the line does to one datagram on its way to `to`.
  const auto carry = [&](const Link& link, bool is_up, int socket, const sockaddr_in& to, std::size_t length) {
    const std::uint32_t host = link.client.sin_addr.s_addr;
    const auto now = Clock::now();
    const std::scoped_lock lock(mutex_);
    Client& client = clients_[host];
    const Line& line = client.line ? *client.line : link.line;
    const Direction& direction = is_up ? line.up : line.down;
    // Counted once on arrival, whatever follows. The dropout is tested before the loss, so a
    // datagram adds to one of those two tallies, not both.
    ++client.tally.arrived;
    if (client.IsDroppedOut(now)) return void(++client.tally.droppedOut);
    if (direction.loss > 0 && chance(random) < direction.loss) return void(++client.tally.lost);
    const bool is_repeated = direction.duplication > 0 && chance(random) < direction.duplication;
    client.tally.repeated += is_repeated ? 1 : 0;
    // Each copy draws its own jitter, so the second may overtake the first, just as a later
    // datagram may overtake an earlier one.
    for (int copy = 0; copy <= (is_repeated ? 1 : 0); ++copy) {
      std::chrono::microseconds one_way = direction.delay;
      if (direction.jitter.count() > 0) {
        const auto most = std::chrono::microseconds(direction.jitter).count();
        one_way += std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(-most, most)(random));
      }
      // A delay of 10 ms with a jitter draw of -25 would be due in the past, and is sent without
      // delay instead.
      in_flight.push({now + std::max(one_way, std::chrono::microseconds(0)),
                      arrivals++,
                      socket,
                      to,
                      host,
                      {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)}});
    }
  };

  const auto take_in = [&](int socket, const Link* link) {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    // An empty datagram has length 0 and is carried too. The size is reset each time because
    // recvfrom overwrites it.
    for (ssize_t length;
         (length = recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size)) >= 0;
         size = sizeof from) {
      if (!link) {
        Link& found = links[{from.sin_addr.s_addr, from.sin_port}];
        if (found.upstream < 0) {
          // Drawn once per link and used both ways, so without jitter the link's datagrams keep
          // their order.
          const Direction fixed{.delay = net::Time(delay(random))};
          found = {from, BoundSocket(options.outside.value_or(from.sin_addr.s_addr), 0), {fixed, fixed}};
          links_by_upstream[found.upstream] = &found;
        }
        carry(found, true, found.upstream, server, static_cast<std::size_t>(length));
      } else {
        // Replies leave through inside_, so that the client sees them come from the address it
        // sends to.
        carry(*link, false, inside_, link->client, static_cast<std::size_t>(length));
      }
    }
  };

  // A datagram under way when its client's line drops out is lost too.
  const auto send_on = [&](const Datagram& datagram) {
    {
      const std::scoped_lock lock(mutex_);
      Client& client = clients_[datagram.client];
      // Judged by the due time, not the present one, so a loop that runs late does not change
      // which datagrams are lost.
      if (client.IsDroppedOut(datagram.due)) return void(++client.tally.droppedOut);
      ++client.tally.passed;
    }
    sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
           reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
  };

  std::vector<pollfd> sockets;
  while (!is_stopping_) {
    for (; !in_flight.empty() && in_flight.top().due <= Clock::now(); in_flight.pop()) send_on(in_flight.top());
    sockets.assign({{.fd = inside_, .events = POLLIN}});
    for (const auto& [upstream, link] : links_by_upstream) sockets.push_back({.fd = upstream, .events = POLLIN});
    auto sleep = std::chrono::duration_cast<std::chrono::milliseconds>(kLongestSleep);
    if (!in_flight.empty()) {
      // Rounded up, since 0.3 ms cut to 0 would make the loop spin until the datagram is due. One
      // overdue gives 0, and one due in 12 ms gives 5.
      sleep = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(in_flight.top().due - Clock::now()), 0ms, sleep);
    }
    poll(sockets.data(), sockets.size(), static_cast<int>(sleep.count()));
    for (const pollfd& socket : sockets) {
      if ((socket.revents & POLLIN) == 0) continue;
      take_in(socket.fd, socket.fd == inside_ ? nullptr : links_by_upstream.at(socket.fd));
    }
  }
  // Closes just the sockets opened by this thread; inside_ is left to the destructor.
  for (const auto& [upstream, link] : links_by_upstream) close(upstream);
}

}  // namespace quillory::sim
