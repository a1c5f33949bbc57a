// Runs one game of Indian Ludo, with whatever set-up the Settings hold when its scene opens.
#pragma once

#include "board/board_game.h"

namespace quillory {

class IndianLudoInGameScript : public BoardGame {
 public:
  PerColor<Route> dicPaths;

 private:
  void OnWake() override;
  void OnStart() override;
  const Route& RouteOf(SeatColor color) const override { return dicPaths[color]; }

  void InitApp();
  void InitLoduBoard();
  void GetPath();
};

}  // namespace quillory
