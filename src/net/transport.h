// What carries messages between clients and the server: whole, once and in order. No call here waits. Beside that
// ordered stream goes a lane for messages that are better lost than late, such as pings: they may be lost, and may
// overtake what was sent before them, but they never wait for what was lost before them.
#pragma once

#include <functional>
#include <memory>

#include "net/types.h"

namespace quillory::net {

// The server's name for one connection; never given twice.
using PeerId = std::uint64_t;

struct TransportEvent {
  enum class Kind { Opened, Message, Closed };

  Kind kind{};
  Bytes message;
  PeerId peer = 0;            // On the server only.
  std::uint32_t address = 0;  // On the server only, with Opened: the machine that the peer is on.
  bool isUnreliable = false;  // With Message: it came by the lane beside the stream.
};

// A client's end of one connection. It starts to open when it is made, and may stay silent if nobody answers.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual std::vector<TransportEvent> Poll() = 0;
  virtual void Send(const Bytes& message) = 0;
  // By the lane beside the stream. A transport that has none sends it in order.
  virtual void SendUnreliable(const Bytes& message) { Send(message); }
  // Ends the connection after what was sent has arrived. Keep polling until Closed.
  virtual void Close() = 0;
};

// Opens a new connection to the server.
using Connector = std::function<std::unique_ptr<Connection>()>;

// The server's end of all its connections. Destroying it closes them.
class Listener {
 public:
  virtual ~Listener() = default;

  virtual std::vector<TransportEvent> Poll() = 0;
  // May hold the message until Flush. A peer that is gone is ignored; one that lags too far behind is Closed.
  virtual void Send(PeerId peer, const Bytes& message) = 0;
  virtual void SendUnreliable(PeerId peer, const Bytes& message) { Send(peer, message); }
  // Ends the connection after what was sent has arrived, or soon if it is not taken in.
  virtual void Close(PeerId peer) = 0;
  // Ends it at once, for a peer that has gone: nothing more is owed to it, and it frees its slot now.
  virtual void Drop(PeerId peer) { Close(peer); }
  virtual void Flush() {}
};

}  // namespace quillory::net
