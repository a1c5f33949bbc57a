#include "sim/bare_peer.h"

#include <sys/socket.h>

#include <array>
#include <cstring>

namespace quillory::sim {
namespace {

// A sequence number of the room's channel far beyond any that the server sends in a run.
constexpr enet_uint16 kNeverSent = 0xC000;

ENetHost* HostAt(std::uint32_t from) {
  const ENetAddress local{.host = from};
  return enet_host_create(&local, 1, 1, 0, 0);
}

}  // namespace

BarePeer::BarePeer(const net::Endpoint& to, std::uint32_t from)
    : host(HostAt(from), enet_host_destroy), server{to.NumericHost().value_or(htonl(INADDR_LOOPBACK)), to.port} {
  host->intercept = [](ENetHost* receiver, ENetEvent*) {
    const auto reply = net::ReadHandshakeReply({receiver->receivedData, receiver->receivedDataLength});
    if (reply) replies[receiver] = *reply;
    return reply ? 1 : 0;
  };
  peer = enet_host_connect(host.get(), &server, 1, 0);
}

bool BarePeer::IsConnected() {
  ENetEvent event;
  if (enet_host_service(host.get(), &event, 0) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) is_connected = true;
  if (const auto reply = replies.extract(host.get())) {
    enet_peer_reset(peer);
    peer = enet_host_connect(host.get(), &server, 1, ntohl(reply.mapped().cookie));
  }
  enet_host_flush(host.get());
  return is_connected;
}

std::size_t BarePeer::Drain() {
  std::size_t bytes = 0;
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> datagram;
  for (ssize_t size; (size = recv(host->socket, datagram.data(), datagram.size(), MSG_DONTWAIT)) >= 0;) {
    bytes += static_cast<std::size_t>(size);
    ENetProtocolHeader header;
    if (static_cast<std::size_t>(size) < sizeof header) continue;
    std::memcpy(&header, datagram.data(), sizeof header);
    if ((ntohs(header.peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0) latestTheirTime = ntohs(header.sentTime);
  }
  return bytes;
}

std::size_t BarePeer::AcknowledgeNothing(enet_uint16 their_time, std::span<const std::uint8_t> message) {
  struct [[gnu::packed]] Word {
    ENetProtocolHeader header;
    ENetProtocolAcknowledge acknowledge;
    ENetProtocolSendUnsequenced message;
  } word{};
  word.header.peerID = htons(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT |
                             ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
  word.header.sentTime = htons(static_cast<enet_uint16>(enet_time_get()));
  word.acknowledge.header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0, htons(kNeverSent)};
  word.acknowledge.receivedReliableSequenceNumber = htons(kNeverSent);
  word.acknowledge.receivedSentTime = htons(their_time);
  word.message.header = {int{ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED, 0, 0};
  word.message.unsequencedGroup = htons(++unsequencedGroup);
  word.message.dataLength = htons(static_cast<enet_uint16>(message.size()));
  const std::size_t word_bytes = message.empty() ? offsetof(Word, message) : sizeof word;
  const ENetBuffer pieces[] = {{&word, word_bytes}, {const_cast<std::uint8_t*>(message.data()), message.size()}};
  return static_cast<std::size_t>(
      std::max(enet_socket_send(host->socket, &server, pieces, message.empty() ? 1 : 2), 0));
}

}  // namespace quillory::sim
