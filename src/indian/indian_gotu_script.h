// A token of Indian Ludo. It enters on a 1, 4 or 8, catches one rival at a time, and as its seat's last token circles
// the inner ring until a throw lands it on the centre.
#pragma once

#include "board/token.h"

namespace quillory {

class IndianGotuScript : public Token {
 public:
  // The value of `iPos` from which the next step is onto the first inner tile.
  static constexpr int iLoopingIndex = 16;

  bool IsCanBeMove(int moveBy) const override;

 private:
  float StepSeconds(int iMaxMove) const override;
  int NextEntry(int steps_left) const override;
  void ResolveLanding() override;
  void VanishIntoCentre();
  bool IsLastOfSeat() const;
};

}  // namespace quillory
