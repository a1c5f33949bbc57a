// A token of Snakes and Ladders. It enters on a 1, captures nobody, and must land exactly on the last tile.
#pragma once

#include "board/token.h"

namespace quillory {

class SL_TileScript;

class SL_GotuScript : public Token {
 public:
  static constexpr int kOpeningNumber = 1;

  bool IsCanBeMove(int moveBy) const override;
  // The throw would carry it beyond the last tile.
  bool IsCanBeLal(int moveBy) const override { return iPos - 1 + moveBy >= PathLength(); }

 private:
  float StepSeconds(int iMaxMove) const override;
  void ResolveLanding() override;

  const SL_TileScript& tile() const;
  Routine SlideDownSnake();
  // Climbs a ladder, if the token stands at the foot of one, and reports the move.
  void EndMove();
  void JumpTo(int number, float glide_seconds);
};

}  // namespace quillory
