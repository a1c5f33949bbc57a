// A flood of half-finished handshakes: ENet connection requests that are never answered, each sent from one of many
// loopback addresses in turn. It stands for a peer that makes up its source addresses.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "net/endpoint.h"
#include "sim/loopback_address.h"

namespace quillory::sim {

class HandshakeFlood {
 public:
  // Throws std::runtime_error when an address cannot be had.
  HandshakeFlood(const net::Endpoint& server, int addresses);
  HandshakeFlood(const HandshakeFlood&) = delete;
  HandshakeFlood& operator=(const HandshakeFlood&) = delete;
  ~HandshakeFlood();

  // Sends this many requests, one from each address in turn, every one with a connection id of its own.
  void Send(int requests);
  std::int64_t Sent() const { return sent_; }
  // The requests that the server has answered so far, from each address. An answer that is sent again counts once.
  std::vector<int> Answered();

 private:
  struct Source {
    int socket = -1;
    std::set<std::uint32_t> answered;  // Connection ids.
  };

  std::vector<Source> sources_;
  std::uint32_t server_host_ = 0;  // In network byte order.
  std::uint16_t server_port_ = 0;  // Likewise.
  std::int64_t sent_ = 0;
};

}  // namespace quillory::sim
