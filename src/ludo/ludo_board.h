// The classic board: 15 x 15 cells, numbered 1 to 225 row by row from the top left.
#pragma once

#include <array>

#include "base/seat_color.h"
#include "board/board_tile.h"

namespace quillory {

inline constexpr int kLudoColumns = 15;

// From the colour's start cell round the ring and up its home column to its finish cell.
std::array<int, 57> LudoRoute(SeatColor color);
// From the colour's yard to the middle of the board.
std::array<int, 9> LudoEmojiPath(SeatColor color);

class LudoTileScript : public BoardTile {
 public:
  static constexpr std::array listSafeTileIndex{92, 37, 24, 103, 134, 189, 202, 123};
  static constexpr std::array listStatTileIndex{37, 103, 189, 123};

  void SetValues(int inxed, int w) override;
};

}  // namespace quillory
