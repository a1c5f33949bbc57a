// The load benchmark: the real server on loopback, full rooms of real clients, one remote call a second in each.
#pragma once

#include <cstdint>
#include <string>

namespace quillory::sim {

struct LoadOptions {
  static constexpr int kMaxRooms = 1023;  // one ENet host has 4,095 slots

  int rooms = 100;
  int seconds = 10;
};

struct LoadResult {
  int clients = 0;        // still in their rooms at the end
  std::int64_t sent = 0;  // calls, each due at the three other members
  std::int64_t lost = 0;  // arrivals that were due and never came
  double p50Ms = 0;       // from the sender's call to a receiver's handler
  double p99Ms = 0;
  double serverRssMb = 0;  // at its peak

  std::string ToJson() const;
};

// Runs in real time. Throws std::runtime_error when the server does not start or the rooms do not fill.
LoadResult RunLoad(const LoadOptions& options);

}  // namespace quillory::sim
