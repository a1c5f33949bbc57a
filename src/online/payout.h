// What each place of an online match wins.
#pragma once

namespace quillory {

// The least bet, the step by which it rises, and what a player needs to go online.
inline constexpr int kBetStep = 70;

// Coins for the 1-based `place` among `players`; 0 for a count or place that the table lacks.
int Payout(int bet, int players, int place);

}  // namespace quillory
