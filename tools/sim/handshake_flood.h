// A flood of half-finished handshakes: ENet connection requests that are never answered, each sent from one of many
// loopback addresses in turn. It stands for a peer that makes up its source addresses, or for one that has them all
// and so brings back the cookies that the server answers to them.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "net/endpoint.h"
#include "sim/loopback_address.h"

namespace quillory::sim {

class HandshakeFlood {
 public:
  enum class Senders { MadeUp, Real };

  // Throws std::runtime_error when an address cannot be had.
  HandshakeFlood(const net::Endpoint& server, int addresses, Senders senders = Senders::MadeUp);
  // From these addresses (network byte order) instead.
  HandshakeFlood(const net::Endpoint& server, const std::vector<std::uint32_t>& sources,
                 Senders senders = Senders::MadeUp);
  HandshakeFlood(const HandshakeFlood&) = delete;
  HandshakeFlood& operator=(const HandshakeFlood&) = delete;
  ~HandshakeFlood();

  // Sends this many requests, one from each address in turn, every one with a connection id of its own.
  void Send(int requests);
  std::int64_t Sent() const { return sent_; }
  // The requests that the server has answered so far, from each address. An answer that is sent again counts once.
  // Real senders bring back each cookie that has come by then.
  std::vector<int> Answered();
  std::int64_t Cookies() const { return cookies_; }

 private:
  struct Source {
    int socket = -1;
    std::set<std::uint32_t> answered;  // Connection ids.
  };

  std::vector<Source> sources_;
  std::uint32_t server_host_ = 0;  // In network byte order.
  std::uint16_t server_port_ = 0;  // Likewise.
  Senders senders_;
  std::int64_t sent_ = 0;
  std::int64_t cookies_ = 0;
};

}  // namespace quillory::sim
