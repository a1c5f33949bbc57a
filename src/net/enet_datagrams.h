// What the transport reads in an ENet datagram before ENet does: whom it is for, what it asks, and whether ENet would
// pay for it more than its own bounds count.
#pragma once

#include <enet/enet.h>

#include <optional>
#include <span>

#include "net/types.h"

namespace quillory::net {

// Pings and their answers go unreliably, with nothing before or after them to wait for; they are this small.
inline constexpr enet_uint16 kLargestUnreliableBytes = 64;

// The number of the peer that a datagram is for, if it is long enough to name one.
std::optional<unsigned> PeerNumber(std::span<const enet_uint8> datagram);
// The peer that a datagram names, if it is one with channels: a connected one.
const ENetPeer* NamedPeer(const ENetHost* host, std::span<const enet_uint8> datagram);
// ENet's bound on waiting data misses what it sets aside to gather a message, 128 KiB for one that claims a million
// fragments, and counts empty unreliable messages as nothing. We send neither, nor large unreliable ones, so it never
// gets to see them. From a `client`, messages far ahead of the next one are costly too.
bool HasCostlyCommand(std::span<const enet_uint8> datagram, const ENetPeer* client = nullptr);
// What an ENet client sends first: a header with its send time, and the one command that asks for a connection.
struct [[gnu::packed]] ConnectDatagram {
  ENetProtocolHeader header;
  ENetProtocolConnect connect;
};
// As ENet's client makes it for one channel. `data`, the cookie, goes as it is given: in network byte order.
ConnectDatagram MakeConnectRequest(enet_uint32 connect_id, enet_uint32 data = 0);

// Only a request for a connection names no peer.
bool IsConnectRequest(std::span<const enet_uint8> datagram);
// The command of a request for a connection, when the datagram is one and holds it whole.
std::optional<ENetProtocolConnect> ConnectCommand(std::span<const enet_uint8> datagram);

}  // namespace quillory::net
