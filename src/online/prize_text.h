// The prizes of a match as text: "1st : 238 , 2nd : 70 , 3th : 0 ".
#pragma once

#include <string>

namespace quillory {

// For 2 to 4 players.
std::string PrizeLine(int bet, int players);
// The same, with the last two of three or four places on a second line.
std::string PrizeLines(int bet, int players);

}  // namespace quillory
