// A router on a slow line, in front of a server on this machine: its clients reach the server from one address, as a
// household's do, or each from its own, and every datagram takes a while in each direction. A client's line may also
// jitter, lose and repeat datagrams, and drop out for a while.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "net/endpoint.h"
#include "net/types.h"

namespace quillory::sim {

class SlowRelay {
 public:
  using Clock = std::chrono::steady_clock;

  // What one direction of a line does to each datagram.
  struct Direction {
    net::Time delay{};  // One way.
    // Each datagram takes the delay give or take up to this, evenly spread, so that datagrams may overtake one another.
    net::Time jitter{};
    double loss = 0;         // The share that is lost.
    double duplication = 0;  // The share that arrives twice, each copy after a delay of its own.
  };
  // Towards the server, and back.
  struct Line {
    Direction up;
    Direction down;
  };

  struct Options {
    // The one address that the server sees, in network byte order. Unset, each client is seen from its own address.
    std::optional<std::uint32_t> outside;
    // A client without a line of its own gets a delay drawn once for it from this span, in each direction, so that its
    // datagrams stay in order. 50 to 100 ms make round trips of 100 to 200 ms.
    net::Time leastOneWay{50};
    net::Time mostOneWay{100};
    std::uint64_t seed = 1;
  };

  // What became of a client's datagrams, both ways together.
  struct Tally {
    int arrived = 0;  // At the relay, from either end.
    int passed = 0;   // Copies sent on, repeats included.
    int lost = 0;
    int repeated = 0;
    int droppedOut = 0;
  };

  // Throws std::runtime_error when the addresses cannot be had.
  SlowRelay(const net::Endpoint& server, Options options);
  SlowRelay(const SlowRelay&) = delete;
  SlowRelay& operator=(const SlowRelay&) = delete;
  ~SlowRelay();

  // Where the clients send to.
  const net::Endpoint& Address() const { return address_; }

  // The line of every client at this address (network byte order), whatever its port, from the next datagram on.
  void SetLine(std::uint32_t client, const Line& line);
  // Drops every datagram of the client's, both ways, for `span` from `start`: those that reach the relay then, and
  // those under way that would leave it then. It replaces any dropout set before, so a span of 0 ends one.
  void DropOut(std::uint32_t client, Clock::duration span, Clock::time_point start = Clock::now());
  Tally TallyOf(std::uint32_t client) const;

 private:
  struct Client {
    std::optional<Line> line;
    Clock::time_point dropoutStart{};
    Clock::time_point dropoutEnd{};
    Tally tally;

    bool IsDroppedOut(Clock::time_point moment) const { return dropoutStart <= moment && moment < dropoutEnd; }
  };

  void Run(const net::Endpoint& server, Options options);

  int inside_ = -1;  // The clients' side.
  net::Endpoint address_;
  mutable std::mutex mutex_;  // Over the clients, which the relay's thread reads and the owner's sets.
  std::map<std::uint32_t, Client> clients_;
  std::atomic<bool> is_stopping_ = false;
  std::thread thread_;
};

}  // namespace quillory::sim
