// A seeded random generator that gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace quillory {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  // 0 to count - 1; 0 when the count is 1 or less.
  int Below(int count) { return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
  // Both ends included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  float Uniform(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24); }
  bool OneIn(int count) { return Below(count) == 0; }

  // A copy of one element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return *std::next(std::begin(list), Below(static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t state_;
};

}  // namespace quillory
