// A bare ENet peer of the room server's, to send what our own client never would, or to vanish without a word. It
// brings the server's cookie back as our own client does.
#pragma once

#include <enet/enet.h>
#include <netinet/in.h>

#include <memory>
#include <optional>

#include "net/endpoint.h"
#include "net/handshake_cookie.h"

namespace quillory::sim {

struct BarePeer {
  // Asks for a connection at once, from the loopback address `from` (network byte order) on a port of its own.
  explicit BarePeer(const net::Endpoint& to, std::uint32_t from = htonl(INADDR_LOOPBACK));

  // Serves the host once, and asks again with the cookie once it comes.
  bool IsConnected();

  static inline std::optional<net::HandshakeReply> reply;  // ENet's hook takes nothing but the host.
  // Destroying it says nothing to the server: the peer vanishes.
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host;
  ENetAddress server;
  ENetPeer* peer = nullptr;
  bool is_connected = false;
};

}  // namespace quillory::sim
