// A flood of half-finished handshakes: ENet connection requests that are never answered, each sent from one of many
// loopback addresses in turn. It stands for a peer that makes up its source addresses, or for one that has them all
// and so brings back the cookies that the server answers to them.
#pragma once

#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "net/endpoint.h"
#include "sim/loopback_address.h"

namespace quillory::sim {

// A UDP socket bound to the loopback address `from` (network byte order), on a port of the system's. Throws
// std::runtime_error when the address cannot be had.
int SocketAt(std::uint32_t from, bool is_blocking = false);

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
  // The cookies that have come to each address, as far as Answered has read.
  std::vector<int> CookiesEach() const;

 private:
  struct Source {
    int socket = -1;
    std::set<std::uint32_t> answered;  // Connection ids.
    int cookies = 0;
  };

  std::vector<Source> sources_;
  std::uint32_t server_host_ = 0;  // In network byte order.
  std::uint16_t server_port_ = 0;  // Likewise.
  Senders senders_;
  std::int64_t sent_ = 0;
  std::int64_t cookies_ = 0;
};

// Connection requests with made-up cookies from one loopback address a socket, each socket with a thread that sends
// as fast as it can or at its share of a rate: the cheapest way to make the server work for nothing. Each thread takes
// in what the server answers.
class CookieFlood {
 public:
  // A rate of 0 is as fast as they can. Throws std::runtime_error when an address cannot be had.
  CookieFlood(const net::Endpoint& server, int sockets, int per_second = 0);
  CookieFlood(const CookieFlood&) = delete;
  CookieFlood& operator=(const CookieFlood&) = delete;
  ~CookieFlood();

  std::int64_t Sent() const { return sent_; }
  std::int64_t Answered() const { return answered_; }

 private:
  void Run(int socket, std::uint64_t seed, double per_second);

  std::vector<int> sockets_;
  std::uint32_t server_host_ = 0;  // In network byte order.
  std::uint16_t server_port_ = 0;  // Likewise.
  std::atomic<bool> is_stopping_ = false;
  std::atomic<std::int64_t> sent_ = 0;
  std::atomic<std::int64_t> answered_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace quillory::sim
