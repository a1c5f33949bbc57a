// The five by five board of Indian Ludo: what each colour owns on it, and its tiles.
#pragma once

#include <array>

#include "base/seat_color.h"
#include "board/board_tile.h"

namespace quillory {

// Tiles are numbered from 1, row by row from the top left.
inline constexpr int kIndianColumns = 5;
inline constexpr int kIndianCentre = 13;

struct IndianSide {
  Color clr;
  int homeTile;    // Safe for everybody; the colour's own path starts after it and never steps on it.
  int arrowTile;   // Where the path turns into the inner ring,
  float ratation;  // and the angle of the arrow there, which points up at 0.
  // Anticlockwise round the border, clockwise round the inner ring, and into the centre.
  std::array<int, 24> path;
};

// clang-format off
inline constexpr PerColor<IndianSide> kIndianSides{{{
    {Color::Hex(0x22D6CF), 11, 6, -90,
     {16, 21, 22, 23, 24, 25, 20, 15, 10, 5, 4, 3, 2, 1, 6,   7, 8, 9, 14, 19, 18, 17, 12,   13}},
    {Color::Hex(0xEF2C2C), 3, 4, 180,
     {2, 1, 6, 11, 16, 21, 22, 23, 24, 25, 20, 15, 10, 5, 4,   9, 14, 19, 18, 17, 12, 7, 8,   13}},
    {Color::Hex(0x60CC08), 15, 20, 90,
     {10, 5, 4, 3, 2, 1, 6, 11, 16, 21, 22, 23, 24, 25, 20,   19, 18, 17, 12, 7, 8, 9, 14,   13}},
    {Color::Hex(0xFFE30C), 23, 22, 0,
     {24, 25, 20, 15, 10, 5, 4, 3, 2, 1, 6, 11, 16, 21, 22,   17, 12, 7, 8, 9, 14, 19, 18,   13}},
}}};
// clang-format on

class IndianLudoTileScript : public BoardTile {
 public:
  Node m_Arrow;

  void SetValues(int inxed, int w) override;
};

}  // namespace quillory
