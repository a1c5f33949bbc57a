// A bare ENet peer of the room server's, to send what our own client never would, or to vanish without a word. It
// brings the server's cookie back as our own client does.
#pragma once

#include <enet/enet.h>
#include <netinet/in.h>

#include <map>
#include <memory>
#include <set>
#include <span>

#include "net/endpoint.h"
#include "net/handshake_cookie.h"

namespace quillory::sim {

struct BarePeer {
  // Asks for a connection at once, from the loopback address `from` (network byte order) on a port of its own.
  explicit BarePeer(const net::Endpoint& to, std::uint32_t from = htonl(INADDR_LOOPBACK));

  // Serves the host once, and asks again with the cookie once it comes.
  bool IsConnected();

  // Takes what has come in off the socket before ENet can, and gives its bytes; notes the server's send time of the
  // latest datagram that tells it, and the messages of the room's channel that it has not acknowledged.
  std::size_t Drain();
  // Tells the server that it is still there, with an acknowledgement of a message that it was never sent, and takes
  // in nothing: a peer that makes the server keep all it sends. `their_time` is a send time of the server's, which the
  // acknowledgement names as though it had come just now; an unsequenced message may go with it. Gives the bytes sent.
  std::size_t AcknowledgeNothing(enet_uint16 their_time, std::span<const std::uint8_t> message = {});
  // The same, but it acknowledges the oldest message that came and that it has not acknowledged: a peer that takes in
  // as little as keeps its acknowledgements moving.
  std::size_t AcknowledgeOldest(enet_uint16 their_time);

  // ENet's hook takes nothing but the host.
  static inline std::map<const ENetHost*, net::HandshakeReply> replies;
  // Destroying it says nothing to the server: the peer vanishes.
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host;
  ENetAddress server;
  ENetPeer* peer = nullptr;
  bool is_connected = false;
  enet_uint16 latestTheirTime = 0;
  enet_uint16 unsequencedGroup = 0;
  std::set<enet_uint16> unacknowledged;  // Sequence numbers on the room's channel, by the order of their arrival.

 private:
  std::size_t Acknowledge(enet_uint16 sequence, enet_uint16 their_time, std::span<const std::uint8_t> message);
};

}  // namespace quillory::sim
