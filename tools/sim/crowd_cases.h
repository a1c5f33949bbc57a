// The crowd benchmark: households, classes and attackers against the real server, in real time on loopback. Each case
// prints what the players met: how many were refused, how long they waited for the server, and what an attacker won.
#pragma once

#include <string>
#include <vector>

namespace quillory::sim {

struct CrowdOptions {
  std::string kase;    // One of CrowdCases().
  int players = 0;     // 0 takes the case's own number.
  int seconds = 0;     // Likewise, for the cases that run for a time.
  bool isSlow = true;  // Through a relay with round trips of 100 to 200 ms, where the case has one address.
  std::uint64_t seed = 1;
};

const std::vector<std::string>& CrowdCases();

// Returns one JSON object. Throws std::runtime_error when the server does not start.
std::string RunCrowd(const CrowdOptions& options);

}  // namespace quillory::sim
