// The load benchmark: the real server on loopback, full rooms of real clients, one remote call a second in each, and a
// newcomer each second. A flood of half-finished handshakes may run beside them.
#pragma once

#include <cstdint>
#include <string>

namespace quillory::sim {

struct LoadOptions {
  static constexpr int kMaxRooms = 1023;  // one ENet host has 4,095 slots

  int rooms = 100;
  int seconds = 10;
  int floodBurst = 0;       // Connection requests that are never answered, sent at once before the calls;
  int flood = 0;            // and a second while the calls go on;
  int floodAddresses = 64;  // each from one of this many loopback addresses in turn.
  int cookieFlood = 0;      // Sockets that send requests with made-up cookies meanwhile,
  int cookieFloodRate = 0;  // this many a second in all, or as fast as they can.
};

struct LoadResult {
  int clients = 0;        // still in their rooms at the end
  std::int64_t sent = 0;  // calls, each due at the three other members
  std::int64_t lost = 0;  // arrivals that were due and never came
  double p50Ms = 0;       // from the sender's call to a receiver's handler
  double p99Ms = 0;
  double serverRssMb = 0;  // at its peak
  double maxMs = 0;
  std::int64_t floodSent = 0;
  std::int64_t cookiesSent = 0;  // Made-up ones, and how many the server answered.
  std::int64_t cookiesAnswered = 0;
  int newcomers = 0;         // one a second, each from an address of its own
  int newcomersShutOut = 0;  // not yet in the lobby at the end
  double newcomerMaxMs = 0;  // from asking to connect to being in the lobby, or to the end for one shut out

  std::string ToJson() const;
};

// Runs in real time. Throws std::runtime_error when the server does not start or the rooms do not fill.
LoadResult RunLoad(const LoadOptions& options);

}  // namespace quillory::sim
