#include "online/payout.h"

#include <algorithm>

namespace quillory {

int Payout(int bet, int players, int place) {
  // Single precision is part of the rule: 700 at 1.05 pays 734, not 735.
  constexpr float kMultipliers[4][4] = {
      {1.8f},
      {1.8f, 0},
      {1.7f, 0.5f, 0},
      {1.6f, 1.05f, 0.5f, 0},
  };
  constexpr float kMostCoins = 2e9f;
  if (players < 1 || players > 4 || place < 1 || place > players) return 0;
  return static_cast<int>(std::clamp(static_cast<float>(bet) * kMultipliers[players - 1][place - 1], 0.f, kMostCoins));
}

}  // namespace quillory
