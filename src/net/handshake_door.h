// What a request for a connection meets before it may take a slot of the server: a judge that answers it with a cookie
// or drops it, and a door of its own, on threads of its own, so that no flood of requests reaches the socket that the
// connections under way come in by, or the thread that serves them.
#pragma once

#include <enet/enet.h>
#include <linux/filter.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "net/allowance.h"
#include "net/handshake_cookie.h"

namespace quillory::net {

// A first request is answered with a cookie, from a budget of so many a second that is split among the shares of the
// addresses that requests come from. The answer is a quarter of the request's size, so answering it does the address
// it names no harm, and nobody can spend an address's answers by writing its name on requests. A request that brings
// a cookie back is checked, one keyed hash, and only a fresh one is taken up, at most so often for each address, so
// that made-up cookies spend nothing of anybody's. ENet sends a request that was dropped again.
class HandshakeJudge {
 public:
  enum class Verdict { Drop, Answer, MayStart };

  HandshakeJudge(const HandshakeCookies& cookies, int shares, double answers_per_second);

  // Earns the budget of the time since, once each round of reading.
  void Refill(Allowance::Span now) { answers_.Refill(now); }
  // `share` is that of the sender's address; `answer` is filled in for Verdict::Answer.
  Verdict Judge(const ENetProtocolConnect& request, const ENetAddress& from, int share, Allowance::Span now,
                HandshakeReply& answer);

 private:
  const HandshakeCookies& cookies_;
  SharedBudget answers_;
  AddressAllowances taken_up_;
};

// Sends one of the server's answers to a request for a connection.
void Answer(ENetSocket socket, const ENetAddress& to, const HandshakeReply& reply);

// The sockets of the server's port, in the order in which they are bound and the steering program names them: the
// host's, the one that takes what ENet could not read, those for requests with a cookie and those for first requests.
struct DoorSockets {
  static constexpr std::uint32_t kHost = 0, kUnread = 1, kFirstCookieShare = 2;
  static constexpr int kCookieShareBits = 4, kFirstShareBits = 7;
  static constexpr int kCookieShares = 1 << kCookieShareBits, kFirstShares = 1 << kFirstShareBits;
  static constexpr std::uint32_t kFirstFirstShare = kFirstCookieShare + kCookieShares;
  static constexpr std::uint32_t kAll = kFirstFirstShare + kFirstShares;
};

// The little program that steers each datagram to one of the DoorSockets, as the system runs it with the datagram's
// bytes from offset 0 and its IP header before them. The keys choose how addresses are spread over the shares.
std::vector<sock_filter> SteeringProgram(std::uint32_t first_key, std::uint32_t second_key);

// A doorbell: the request for a connection that it carries, its sender, and when it was rung, by the steady clock.
struct Doorbell {
  ENetAddress from{};
  std::span<const enet_uint8> request;
  std::uint32_t rungAtMs = 0;
};
inline constexpr std::size_t kLargestRequest = 128;  // Bytes of a request that the door reads; ENet's are 52.
inline constexpr std::size_t kLargestDoorbell = 160;
// Writes the bell into `out`, which holds kLargestDoorbell bytes, and gives its size.
std::size_t WriteDoorbell(const Doorbell& bell, std::uint64_t secret, std::span<enet_uint8> out);
// The bell in `datagram`, if it is one under the secret.
std::optional<Doorbell> ReadDoorbell(std::span<const enet_uint8> datagram, std::uint64_t secret);

// The server's port has sockets of its own beside the host's, to which the system steers datagrams by a little program
// of the server's: requests for a connection that bring a cookie to some, first requests to others, one socket for
// each share of the addresses they come from, and datagrams that ENet could not read (empty ones, which would end its
// read, and those larger than it takes) to one that nobody reads. Threads of the door read the requests in batches and
// judge them, so that neither a flood of requests nor its queue comes near the host's socket or its thread. A request
// that may go on is handed to ENet in a doorbell: a datagram from this machine to the host's socket that carries the
// request and its sender, in whose place ENet reads the request.
class HandshakeDoor {
 public:
  // Binds `host`'s unbound socket to `address` and opens the door beside it. Where the system cannot steer requests,
  // it binds the socket alone, and shares the port with nobody, and gives no door. Throws std::runtime_error when the
  // address cannot be had.
  static std::unique_ptr<HandshakeDoor> Open(ENetHost& host, const ENetAddress& address,
                                             const HandshakeCookies& cookies);
  HandshakeDoor(const HandshakeDoor&) = delete;
  HandshakeDoor& operator=(const HandshakeDoor&) = delete;
  ~HandshakeDoor();

  enum class Bell { None, LetIn, Drop };
  // Whether the datagram that ENet has just read is a doorbell. If it rings in time, the request that it carries takes
  // its place, from its sender, and ENet reads that; one that waited too long is to be dropped.
  Bell TakeBell(ENetHost& host) const;

 private:
  class Keeper;
  struct Bells {
    int socket = -1;  // Sends them, from an address of this machine's own.
    ENetAddress from{};
    ENetAddress to{};          // Where the host's socket takes them.
    std::uint64_t secret = 0;  // Which only a bell of ours carries.
  };

  HandshakeDoor(std::vector<int> sockets, Bells bells, const HandshakeCookies& cookies);

  std::vector<int> sockets_;  // The door's, in the order in which the steering program names them.
  Bells bells_;
  int stop_ = -1;  // Readable once the keepers are to stop.
  std::vector<std::unique_ptr<Keeper>> keepers_;
};

}  // namespace quillory::net
