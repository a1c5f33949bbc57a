/*
 * Builds the prize texts in one loop over the places; the two public functions differ only in
 * where the line breaks.
 */
#include "online/prize_text.h"

#include <fmt/core.h>

#include <array>

#include "online/payout.h"

namespace quillory {
namespace {

constexpr std::array kPlaceNames = {"1st", "2nd", "3th", "4th"};

std::string Prizes(int bet, int players, int places_on_first_line) {
  std::string text;
  for (int place = 1; place <= players; ++place) {
    text += fmt::format("{} : {} ", kPlaceNames.at(place - 1), Payout(bet, players, place));
    // For four players PrizeLines passes 2, so the break follows 2nd; for two it passes 0, which
    // no place matches.
    if (place < players) text += place == places_on_first_line ? "\n " : ", ";
  }
  return text;
}

}  // namespace

std::string PrizeLine(int bet, int players) { return Prizes(bet, players, players); }

std::string PrizeLines(int bet, int players) { return Prizes(bet, players, players - 2); }

}  // namespace quillory
