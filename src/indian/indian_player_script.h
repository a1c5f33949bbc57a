// A seat of Indian Ludo: its throws, its extra throws, and the markers that count its finished tokens.
#pragma once

#include "board/seat.h"

namespace quillory {

class IndianPlayerScript : public Seat {
 public:
  // What a colour's tray beside its home tile holds, besides its Place.
  struct Tray {
    std::vector<Ref<Sprite>> arrFhinishedPoints;  // One marker for each token.
    Node light;                                   // Shown for the whole of the seat's turn.
  };

  PerColor<Tray> trays;
  Ref<Label> lbl_PanelName;  // Repeats the name on the seat's own panel; may be unset.

  void Init(const Route& pathTiles) override;
  void StopArrowAnim() override;
  void DisablePlayer() override;

 private:
  int BuildUpChaalNumber() override;
  bool GrantsExtraThrow(bool isTapAgin) const override;
  void StartTurnAnimations() override;
  void MoveOnlyToken(Token& token) override;
  void GotuCallBack(bool isTapAgin, bool isReachEnd) override;
  void LightNextMarker();
};

}  // namespace quillory
