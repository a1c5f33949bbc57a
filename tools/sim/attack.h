// The attack benchmark: the real server on loopback against attacks on its own defences, beside a match and real
// newcomers who try again as the game's lobby does. Most of the attacks send from thousands of made-up addresses of
// 127/8. Each case prints what the match and the newcomers met, and what the attack sent and drew.
#pragma once

#include <string>
#include <vector>

namespace quillory::sim {

struct AttackOptions {
  std::string kase;  // One of AttackCases().
  // Each of these left at -1 takes the case's own value.
  int rate = -1;       // Datagrams a second of the flood, in all; 0 is as fast as the threads can send.
  int threads = -1;    // That send the flood, each with a socket of its own.
  int addresses = -1;  // Made-up addresses that the flood comes from.
  int seconds = -1;    // How long the flood lasts, or how long the members are watched.
  int newcomers = -1;
  double afterSeconds = -1;  // From the end of the flood to the first newcomer.
  double everySeconds = -1;  // Between two newcomers.
  std::string kind;          // Of first requests: "first", or "mixed" with made-up cookies.
  int honest = 0;            // Addresses that ask for a connection twice a second, and whether they are answered.
  int realAddresses = 16;    // Addresses that bring back their cookies,
  int realRate = 64;         // each so many times a second.
  int members = -1;          // That draw resends, all from one address, in place of the pair;
  int periodMs = 1100;       // and each sends a datagram this often.
  int matchPlayers = 4;
  bool isSlow = false;  // The forged address's players behind a relay with round trips of 100 to 200 ms.
};

const std::vector<std::string>& AttackCases();

// Returns one JSON object. Throws std::runtime_error when the server does not start or an attack cannot be sent.
std::string RunAttack(const AttackOptions& options);

}  // namespace quillory::sim
