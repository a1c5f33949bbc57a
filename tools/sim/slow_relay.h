// A home router on a slow line, in front of a server on this machine: every client that sends to it reaches the server
// from one address, on a port of its own, and every datagram takes a while in each direction.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "net/endpoint.h"
#include "net/types.h"

namespace quillory::sim {

class SlowRelay {
 public:
  struct Options {
    std::uint32_t outside = 0;  // The one address that the server sees, in network byte order.
    // Each client's datagrams take a time drawn once for it from this span, in each direction, so that they stay in
    // order. 50 to 100 ms make round trips of 100 to 200 ms.
    net::Time leastOneWay{50};
    net::Time mostOneWay{100};
    std::uint64_t seed = 1;
  };

  // Throws std::runtime_error when the addresses cannot be had.
  SlowRelay(const net::Endpoint& server, Options options);
  SlowRelay(const SlowRelay&) = delete;
  SlowRelay& operator=(const SlowRelay&) = delete;
  ~SlowRelay();

  // Where the clients send to.
  const net::Endpoint& Address() const { return address_; }

 private:
  void Run(const net::Endpoint& server, Options options);

  int inside_ = -1;  // The clients' side.
  net::Endpoint address_;
  std::atomic<bool> is_stopping_ = false;
  std::thread thread_;
};

}  // namespace quillory::sim
