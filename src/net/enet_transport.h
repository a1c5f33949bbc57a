// The real transport: one reliable ENet channel over UDP.
#pragma once

#include "net/endpoint.h"
#include "net/transport.h"

namespace quillory::net {

// A connection request takes a slot of the server only when it brings back the cookie that the server answered to the
// client's address, and then until the handshake completes. One address may hold only so many slots with unfinished
// handshakes, enough for a class that connects at the same instant, and each gives up once the server's answer has
// gone unacknowledged this long: at the next time it would send the answer again, 3.5 s after the request.
inline constexpr int kHandshakesPerAddress = 32;
inline constexpr Time kHandshakeTimeOut = std::chrono::seconds(3);

// The steady clock that goes with the real transport.
Time RealTime();

class EnetConnection : public Connection {
 public:
  // The socket, for a program that waits on many connections at once.
  virtual int Descriptor() const = 0;
};

// A host name is looked up on another thread. Destroying a connection that is still open waits a moment for what was
// sent to arrive, so that a player who closes the window leaves the room at once. `from` is the address to send from,
// in network byte order; a benchmark gives each of its clients a loopback address, as though they were many machines.
std::unique_ptr<EnetConnection> ConnectOverEnet(const Endpoint& server, std::optional<std::uint32_t> from = {});

class EnetListener : public Listener {
 public:
  virtual std::uint16_t Port() const = 0;
  // Sleeps until a packet or a signal comes, at most this long.
  virtual void Wait(Time limit) = 0;
};

inline constexpr std::size_t kMostSlots = 4095;  // As many as ENet can number.

// Port 0 picks a free port. A request when every slot is taken is told that the server is full. Throws
// std::runtime_error when the address cannot be had.
std::unique_ptr<EnetListener> ListenOverEnet(const Endpoint& address, int connections_per_address,
                                             std::size_t slots = kMostSlots);

}  // namespace quillory::net
