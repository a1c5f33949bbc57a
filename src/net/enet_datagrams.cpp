/*
 * Reads raw datagrams by ENet's wire layout, leaving ENet's own state unchanged, and builds a
 * client's opening request. The number in the first two bytes leads to a peer or marks a request
 * for a connection. The commands behind the header are walked one by one to find a costly one, or
 * the first is copied out as the request. Lengths that a datagram claims are not relied on: reads
 * and skips stay within the bytes received.
 */
#include "net/enet_datagrams.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace quillory::net {
namespace {

constexpr enet_uint16 kMostAhead = 32;  // Reliable messages received beyond the next one.
// A fragment carries less than an MTU, since headers take part of it. Twice the count at the
// smallest MTU leaves room for that.
constexpr enet_uint32 kMaxFragments = 2 * kMaxEventBytes / ENET_PROTOCOL_MINIMUM_MTU;

// The datagram's commands, after its header.
std::span<const enet_uint8> Commands(std::span<const enet_uint8> datagram) {
  // The flag is the top bit of the big-endian peer field, so the first byte alone shows it. With
  // it the header takes 4 bytes, without it 2.
  const bool is_timed = !datagram.empty() && (datagram.front() << 8 & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
  const std::size_t header = is_timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
  return datagram.subspan(std::min(header, datagram.size()));
}

// A reliable message that the peer sends beyond the next kMostAhead waits in ENet for those before it, at a cost that
// ENet's bound on waiting data does not count: its own records, some 190 bytes a message, however small. A client that
// has more under way sends the rest again once those before them are through.
bool IsFarAhead(const ENetPeer& peer, const ENetProtocolCommandHeader& command) {
  if (command.channelID >= peer.channelCount) return false;
  // The cast lets numbers wrap at 65536: with 65530 taken in last, number 4 is 10 ahead, not far
  // behind.
  const auto ahead = static_cast<enet_uint16>(ntohs(command.reliableSequenceNumber) -
                                              peer.channels[command.channelID].incomingReliableSequenceNumber);
  return ahead > kMostAhead && ahead < 0x8000;  // Those behind are repeats, which ENet drops.
}

}  // namespace

std::optional<unsigned> PeerNumber(std::span<const enet_uint8> datagram) {
  if (datagram.size() < offsetof(ENetProtocolHeader, sentTime)) return std::nullopt;
  // Clears the two flag bits and the two session bits and leaves 12 bits: 0x8005 names peer 5.
  return (datagram[0] << 8 | datagram[1]) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
}

const ENetPeer* NamedPeer(const ENetHost* host, std::span<const enet_uint8> datagram) {
  const std::optional<unsigned> number = PeerNumber(datagram);
  // The number can be as high as 4095, so it is checked against the slots before it indexes them.
  if (!number || *number >= host->peerCount || !host->peers[*number].channels) return nullptr;
  return &host->peers[*number];
}

bool HasCostlyCommand(std::span<const enet_uint8> datagram, const ENetPeer* client) {
  std::span<const enet_uint8> rest = Commands(datagram);
  const auto skip = [&](std::size_t bytes) { rest = rest.subspan(std::min(bytes, rest.size())); };
  while (!rest.empty()) {
    ENetProtocol command{};
    // A command cut short by the datagram's end is filled up with zeros, so its fields can be read
    // without going past that end.
    std::memcpy(&command, rest.data(), std::min(sizeof command, rest.size()));
    const enet_uint8 kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
    switch (kind) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        if (client && IsFarAhead(*client, command.header)) return true;
        skip(ntohs(command.sendReliable.dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        if (ntohl(command.sendFragment.fragmentCount) > kMaxFragments) return true;
        if (client && IsFarAhead(*client, command.header)) return true;
        skip(ntohs(command.sendFragment.dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: {
        const enet_uint16 length = ntohs(command.sendUnsequenced.dataLength);
        if (length == 0 || length > kLargestUnreliableBytes) return true;
        skip(length);
        break;
      }
      case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
      case ENET_PROTOCOL_COMMAND_CONNECT:
      case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
      case ENET_PROTOCOL_COMMAND_DISCONNECT:
      case ENET_PROTOCOL_COMMAND_PING:
      case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT:
      case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: break;
      // Sequenced unreliable messages end here too, as do unknown kinds. Kind 0 has size 0 in
      // ENet, so walking on from it would never end.
      default: return true;
    }
    // Adds the command's fixed part to the payload skipped above. Both skips stop at the end, so
    // an overstated length just ends the walk.
    skip(enet_protocol_command_size(kind));
  }
  return false;
}

ConnectDatagram MakeConnectRequest(enet_uint32 connect_id, enet_uint32 data) {
  ConnectDatagram datagram{};
  // The highest peer number, 0xFFF, stands for no peer yet; with the send-time flag the field is
  // 0x8FFF.
  datagram.header.peerID = htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
  ENetProtocolConnect& connect = datagram.connect;
  connect.header = {int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 0xFF, htons(1)};
  connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
  connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
  connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
  connect.channelCount = htonl(1);
  connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
  connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
  connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
  connect.connectID = connect_id;
  connect.data = data;
  return datagram;
}

bool IsConnectRequest(std::span<const enet_uint8> datagram) {
  // A datagram too short to hold a number gives nullopt, which equals no number, so the answer is
  // false.
  return PeerNumber(datagram) == unsigned{ENET_PROTOCOL_MAXIMUM_PEER_ID};
}

std::optional<ENetProtocolConnect> ConnectCommand(std::span<const enet_uint8> datagram) {
  if (!IsConnectRequest(datagram)) return std::nullopt;
  const std::span<const enet_uint8> commands = Commands(datagram);
  ENetProtocolConnect command{};
  if (commands.size() < sizeof command) return std::nullopt;
  std::memcpy(&command, commands.data(), sizeof command);
  // The mask drops the flags that share this byte with the kind, such as the acknowledge flag set
  // in MakeConnectRequest.
  if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
  return command;
}

}  // namespace quillory::net
