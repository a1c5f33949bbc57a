#include "sim/bare_peer.h"

#include <utility>

namespace quillory::sim {
namespace {

ENetHost* HostAt(std::uint32_t from) {
  const ENetAddress local{.host = from};
  return enet_host_create(&local, 1, 1, 0, 0);
}

}  // namespace

BarePeer::BarePeer(const net::Endpoint& to, std::uint32_t from)
    : host(HostAt(from), enet_host_destroy), server{to.NumericHost().value_or(htonl(INADDR_LOOPBACK)), to.port} {
  host->intercept = [](ENetHost* receiver, ENetEvent*) {
    reply = net::ReadHandshakeReply({receiver->receivedData, receiver->receivedDataLength});
    return reply ? 1 : 0;
  };
  peer = enet_host_connect(host.get(), &server, 1, 0);
}

bool BarePeer::IsConnected() {
  ENetEvent event;
  if (enet_host_service(host.get(), &event, 0) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) is_connected = true;
  if (reply) {
    enet_peer_reset(peer);
    peer = enet_host_connect(host.get(), &server, 1, ntohl(std::exchange(reply, std::nullopt)->cookie));
  }
  enet_host_flush(host.get());
  return is_connected;
}

}  // namespace quillory::sim
