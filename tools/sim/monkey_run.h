// Runs of the monkey: ten minutes of random inputs from a fresh install, on one device or several.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

namespace quillory::sim {

// How far the monkeys have got, over all runs and devices.
struct MonkeyTally {
  int runs = 0;
  std::int64_t inputs = 0;
  std::set<std::string> scenes;
  int games = 0;  // Begun; the next three are among them.
  int onlineGames = 0;
  int results = 0;
  int onlineResults = 0;
  int removals = 0;  // Of a seat from a game.

  std::string ToJson() const;
};

// Throws Failure on a fault or a dead end. `trace`, if set, is told of every input.
void RunMonkeys(std::uint64_t seed, MonkeyTally& tally, std::ostream* trace = nullptr);

}  // namespace quillory::sim
