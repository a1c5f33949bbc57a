// What a request for a connection meets before it may take a slot of the server: a judge that answers it with a cookie
// or drops it, and a door of its own, so that a flood of requests never reaches the socket that the connections under
// way come in by.
#pragma once

#include <enet/enet.h>
#include <poll.h>

#include <deque>
#include <memory>
#include <vector>

#include "net/allowance.h"
#include "net/handshake_cookie.h"

namespace quillory::net {

// A first request is answered with a cookie, a send that costs some 3 µs, at most so often for each address and in
// all; one that brings a cookie back is checked, two keyed hashes, at most so often for each address. Beyond that, and
// for a cookie that is not fresh, the request is dropped unanswered, so that a flood costs the server little more than
// reading it. A class of 30 at one address connects at once within these, and ENet sends a request that was dropped
// again.
class HandshakeJudge {
 public:
  enum class Verdict { Settled, MayStart };

  HandshakeJudge();

  // Answers, on `socket`, what is to be answered.
  Verdict Judge(const ENetProtocolConnect& request, const ENetAddress& from, ENetSocket socket);

 private:
  HandshakeCookies cookies_;
  AddressAllowances answers_;
  AddressAllowances checks_;
};

// Sends one of the server's answers to a request for a connection.
void Answer(ENetSocket socket, const ENetAddress& to, const HandshakeReply& reply);

// The server's port has sockets of its own for requests for a connection, to which the system steers them by a little
// program of the server's, one socket for each share of the addresses they come from. The server reads them in batches
// and judges what it reads, so that neither a flood of requests nor its queue comes near the socket of the connections
// under way, and a flood from a few addresses fills only their shares. A request that may go on is handed to ENet by
// a doorbell: a datagram from this machine to that socket, in whose place ENet reads the request.
class HandshakeDoor {
 public:
  // Binds `host`'s unbound socket to `address` and opens the door beside it. Where the system cannot steer requests, it
  // binds the socket alone and gives no door. Throws std::runtime_error when the address cannot be had.
  static std::unique_ptr<HandshakeDoor> Open(ENetHost& host, const ENetAddress& address, HandshakeJudge& judge);
  HandshakeDoor(const HandshakeDoor&) = delete;
  HandshakeDoor& operator=(const HandshakeDoor&) = delete;
  ~HandshakeDoor();

  // Its sockets, to wait on with the host's.
  void AddTo(std::vector<pollfd>& waiting) const;
  // Reads at most so many requests, answers them, and rings for each that may go on.
  void Read(std::size_t most);
  // If the datagram that ENet has just read rings the bell, the request that waits takes its place, and true is
  // returned; ENet then reads the request. A bell with no request waiting is for nothing.
  bool IsBell(const ENetHost& host) const;
  bool LetIn(ENetHost& host);

 private:
  struct Waiting {
    ENetAddress from{};
    std::vector<enet_uint8> datagram;
  };

  HandshakeDoor(HandshakeJudge& judge, std::vector<int> sockets, int bell, ENetAddress ring_at);

  HandshakeJudge& judge_;
  std::vector<int> sockets_;  // One for each share of the addresses.
  int bell_;                  // Sends the doorbells, from an address of this machine's own.
  ENetAddress bell_address_{};
  ENetAddress ring_at_{};  // Where the host's socket takes them.
  std::deque<Waiting> waiting_;
  std::vector<enet_uint8> letting_in_;  // The request that ENet reads in a bell's place.
};

}  // namespace quillory::net
