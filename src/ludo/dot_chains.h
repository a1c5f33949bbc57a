// The straight chains that the computer can take from Pipquest's grid of dots.
#pragma once

#include <array>
#include <vector>

namespace quillory {

inline constexpr int kDotColumns = 8;
inline constexpr int kDotRows = 3;
inline constexpr int kLongestChain = 6;

// Positions count row by row from the top left.
using DotFlags = std::array<bool, kDotColumns * kDotRows>;

// Every run of `length` flagged positions: along the rows first, then down the columns.
std::vector<std::vector<int>> StraightChains(const DotFlags& flags, int length);

}  // namespace quillory
