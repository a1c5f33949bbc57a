#include "sim/bare_peer.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstddef>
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
    const bool is_timed = (ntohs(header.peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    if (is_timed) latestTheirTime = ntohs(header.sentTime);
    // The reliable messages among its commands.
    std::span<const std::uint8_t> commands = std::span(datagram).first(static_cast<std::size_t>(size));
    commands = commands.subspan(is_timed ? sizeof header : offsetof(ENetProtocolHeader, sentTime));
    while (commands.size() >= sizeof(ENetProtocolCommandHeader)) {
      ENetProtocol command{};
      std::memcpy(&command, commands.data(), std::min(sizeof command, commands.size()));
      const enet_uint8 kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
      std::size_t length = enet_protocol_command_size(kind);
      if (length == 0) break;
      if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) length += ntohs(command.sendReliable.dataLength);
      if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) length += ntohs(command.sendFragment.dataLength);
      if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) length += ntohs(command.sendUnsequenced.dataLength);
      if ((kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) &&
          command.header.channelID == 0) {
        unacknowledged.insert(ntohs(command.header.reliableSequenceNumber));
      }
      commands = commands.subspan(std::min(length, commands.size()));
    }
  }
  return bytes;
}

std::size_t BarePeer::AcknowledgeNothing(enet_uint16 their_time, std::span<const std::uint8_t> message) {
  return Acknowledge(kNeverSent, their_time, message);
}

std::size_t BarePeer::AcknowledgeOldest(enet_uint16 their_time) {
  if (unacknowledged.empty()) return AcknowledgeNothing(their_time);
  const enet_uint16 oldest = *unacknowledged.begin();
  unacknowledged.erase(unacknowledged.begin());
  return Acknowledge(oldest, their_time, {});
}

std::size_t BarePeer::Acknowledge(enet_uint16 sequence, enet_uint16 their_time, std::span<const std::uint8_t> message) {
  struct [[gnu::packed]] Word {
    ENetProtocolHeader header;
    ENetProtocolAcknowledge acknowledge;
    ENetProtocolSendUnsequenced message;
  } word{};
  word.header.peerID = htons(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT |
                             ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
  word.header.sentTime = htons(static_cast<enet_uint16>(enet_time_get()));
  word.acknowledge.header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0, htons(sequence)};
  word.acknowledge.receivedReliableSequenceNumber = htons(sequence);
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
