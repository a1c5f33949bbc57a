// The board of Snakes and Ladders: 100 tiles that wind up from the bottom left.
#pragma once

#include <array>

namespace quillory {

inline constexpr int kSnakesColumns = 10;
inline constexpr int kSnakesTiles = kSnakesColumns * kSnakesColumns;

// The tiles' numbers, row by row from the top left.
inline constexpr std::array<int, kSnakesTiles> listSnakesAndLadderIndex = [] {
  std::array<int, kSnakesTiles> numbers{};
  for (int place = 0; place < kSnakesTiles; ++place) {
    const int row = place / kSnakesColumns, column = place % kSnakesColumns;
    numbers[place] = kSnakesTiles - row * kSnakesColumns - (row % 2 == 0 ? column : kSnakesColumns - 1 - column);
  }
  return numbers;
}();

}  // namespace quillory
