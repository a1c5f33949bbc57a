// A bare ENet peer, to send what our own client never would, or to vanish without a word.
#pragma once

#include <enet/enet.h>
#include <netinet/in.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "net/endpoint.h"
#include "net/handshake_cookie.h"

namespace quillory::net {

// It brings the server's cookie back as our own client does.
struct BarePeer {
  explicit BarePeer(const Endpoint& to, std::uint32_t from = htonl(INADDR_LOOPBACK))
      : host(HostAt(from), enet_host_destroy), server{htonl(INADDR_LOOPBACK), to.port} {
    host->intercept = [](ENetHost* receiver, ENetEvent*) {
      const std::optional<HandshakeReply> answer =
          ReadHandshakeReply({receiver->receivedData, receiver->receivedDataLength});
      if (answer) replies[receiver] = *answer;
      return answer ? 1 : 0;
    };
    peer = enet_host_connect(host.get(), &server, 1, 0);
  }

  bool IsConnected() {
    ENetEvent event;
    if (enet_host_service(host.get(), &event, 0) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) is_connected = true;
    if (const auto answer = replies.extract(host.get())) {
      enet_peer_reset(peer);
      peer = enet_host_connect(host.get(), &server, 1, ntohl(answer.mapped().cookie));
    }
    enet_host_flush(host.get());
    return is_connected;
  }

  static ENetHost* HostAt(std::uint32_t from) {
    const ENetAddress local{.host = from};
    return enet_host_create(&local, 1, 1, 0, 0);
  }

  // Tells the server that it is still there, with an acknowledgement of a message that it was never sent, and takes
  // in nothing of what it was sent: a peer that makes the server keep all it sends. `their_time` is the send time of a
  // datagram from the server, which the acknowledgement names.
  void AcknowledgeNothing(enet_uint16 their_time) {
    struct [[gnu::packed]] {
      ENetProtocolHeader header;
      ENetProtocolAcknowledge acknowledge;
    } datagram{};
    datagram.header.peerID =
        htons(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT |
              ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
    datagram.header.sentTime = htons(static_cast<enet_uint16>(enet_time_get()));
    datagram.acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    datagram.acknowledge.receivedReliableSequenceNumber = htons(0xFFFF);
    datagram.acknowledge.receivedSentTime = htons(their_time);
    const ENetBuffer buffer{.data = &datagram, .dataLength = sizeof datagram};
    enet_socket_send(host->socket, &server, &buffer, 1);
  }

  // Takes what has come in off the socket, unread, and counts its bytes; notes the latest send time it names.
  std::size_t Drain() {
    std::size_t bytes = 0;
    std::array<enet_uint8, ENET_PROTOCOL_MAXIMUM_MTU> datagram;
    ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
    for (int size; (size = enet_socket_receive(host->socket, nullptr, &buffer, 1)) > 0;) {
      bytes += static_cast<std::size_t>(size);
      const enet_uint16 flags = static_cast<enet_uint16>(datagram[0] << 8);
      if (size >= 4 && (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0) {
        latestTheirTime = static_cast<enet_uint16>(datagram[2] << 8 | datagram[3]);
      }
    }
    return bytes;
  }

  static inline std::map<const ENetHost*, HandshakeReply> replies;  // ENet's hook takes nothing but the host.
  // Destroying it says nothing to the server: the peer vanishes.
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host;
  ENetAddress server;
  ENetPeer* peer = nullptr;
  bool is_connected = false;
  enet_uint16 latestTheirTime = 0;
};

}  // namespace quillory::net
