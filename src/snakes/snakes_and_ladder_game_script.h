// The controller of a game of Snakes and Ladders, among friends or against the computer.
#pragma once

#include "board/board_game.h"

namespace quillory {

class SnakesAndLadderGameScript : public BoardGame {
 public:
  Route listPath;  // The tiles by number, which is every seat's route.

 private:
  void OnWake() override;
  void OnStart() override;
  const Route& RouteOf(SeatColor /*color*/) const override { return listPath; }

  void InitApp();
  void InitLoduBoard();
  void GetPath();
};

}  // namespace quillory
