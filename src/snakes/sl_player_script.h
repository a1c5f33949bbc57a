// A seat of Snakes and Ladders: one token, one throw a turn, and the number of the tile that it has reached.
#pragma once

#include "board/seat.h"
#include "snakes/entry_dice.h"

namespace quillory {

class SL_PlayerScript : public Seat {
 public:
  Ref<Label> lbl_Pos;
  Ref<Label> lbl_Rank;  // The ending of the place's number, beside the crown; may be unset.

  void Init(const Route& pathTiles) override;

 private:
  int BuildUpChaalNumber() override;
  bool GrantsExtraThrow(bool /*isTapAgin*/) const override { return false; }
  void MoveOnlyToken(Token& token) override;
  void AICode(const std::vector<Ref<Token>>& listActiveGotu) override;
  void GotuCallBack(bool isTapAgin, bool isReachEnd) override;
  void ShowCrown() override;

  // Hides the die after a delay.
  Routine FirstTimeOnOff(float delay);
  void ShowTileNumber();

  EntryDice dice_;
};

}  // namespace quillory
