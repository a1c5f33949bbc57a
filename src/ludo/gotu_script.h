// A token of classic Ludo and Pipquest.
#pragma once

#include "board/token.h"

namespace quillory {

class PlayerScript;

class GotuScript : public Token {
 public:
  std::string gotuName;  // Its index in its seat, by which the other devices know it.

  bool IsCanBeMove(int moveBy) const override;
  void PlayRingAnim(int moveBy) override;

  // `autoPlay` marks a move that every device makes by itself, so that it need not be sent.
  Routine CallGotuOnTap(float delay, bool autoPlay);
  // The seat's player has tapped the token of that name on their device.
  void CallbackGotuOn(const std::string& gName);
  // Makes the offered move, as the room has been told.
  void CallbackGotuOnTap();

  // The fast-forward start: walks out of the yard, which is no move and reports nothing.
  void PlaceAhead(int steps);
  bool IsBeingPlaced() const { return is_being_placed_; }

 private:
  void GotuOnTap() override;
  void MakeOfferedMove() override;
  float StepSeconds(int iMaxMove) const override;
  void ResolveLanding() override;
  std::string GlowWord() const override;

  PlayerScript& seat() const;

  bool isAutoPlay = false;
  bool is_being_placed_ = false;
};

}  // namespace quillory
