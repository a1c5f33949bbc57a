// A tile of Snakes and Ladders. It knows whether a snake or a ladder begins on it, but not where that leads.
#pragma once

#include "board/board_tile.h"

namespace quillory {

class SL_TileScript : public BoardTile {
 public:
  bool isSnakeHead = false;
  bool isLadderHead = false;  // A ladder's foot.

  void SetValues(int inxed, int w) override;
};

}  // namespace quillory
