// Addresses of this machine for clients that stand for many machines: Linux answers to the whole of 127/8.
#pragma once

#include <netinet/in.h>

#include <cstdint>

namespace quillory::sim {

// Loopback networks that the benchmarks keep apart, so that a server can tell their clients from one another's.
enum class LoopbackNetwork : std::uint8_t { Players = 1, Flood = 2, Newcomers = 3, Crowd = 4, Match = 5 };

// The `index`-th address of the network, in network byte order: 127.N.0.1, 127.N.0.2, ... with 250 to a row.
inline std::uint32_t LoopbackAddress(LoopbackNetwork network, int index) {
  constexpr int kRow = 250;
  const auto row = static_cast<std::uint32_t>(index / kRow), column = static_cast<std::uint32_t>(index % kRow + 1);
  return htonl(127u << 24 | static_cast<std::uint32_t>(network) << 16 | row << 8 | column);
}

}  // namespace quillory::sim
