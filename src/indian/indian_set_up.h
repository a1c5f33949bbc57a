// No menu leads to Indian Ludo, so whoever opens its scene writes the set-up with these.
#pragma once

namespace quillory {

// Seats two to four colours. Against the computer the person is blue, and the computer plays all the others.
void SetUpIndianLudo(int seats, bool against_computer);

// Appends unused colours to `Settings::arrOfPlayers` until it holds `seats` keys.
void AddMissingColorKeys(int seats);

}  // namespace quillory
