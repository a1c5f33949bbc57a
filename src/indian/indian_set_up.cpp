/*
 * Writes the set-up of a game into the shared Settings, where the game scene reads it. The old
 * keys are cleared first, so the colours are filled in from blue onwards.
 */
#include "indian/indian_set_up.h"

#include <algorithm>

#include "base/settings.h"

namespace quillory {

void SetUpIndianLudo(int seats, bool against_computer) {
  Settings& settings = Settings::get();
  settings.arrOfPlayers.clear();
  AddMissingColorKeys(seats);
  settings.IsAiMode = against_computer;
  settings.arrOfPlayerName.clear();
  if (against_computer) {
    // The first key is blue's, since the list was just emptied; `seats` must be at least 1 for
    // `front` to be valid.
    settings.PlayerNameInAiMode = settings.arrOfPlayers.front();
    settings.iAiCounrt = seats - 1;  // For Replay, which goes on to classic Ludo.
    return;
  }
  for (const std::string& key : settings.arrOfPlayers)
    settings.arrOfPlayerName.push_back(settings.PlayerNameOf(SeatColorOfKey(key).value()));
}

// With green alone in the list and three seats wanted, blue and red are appended. Keys beyond
// `seats` are kept, and four colours are the limit.
void AddMissingColorKeys(int seats) {
  std::vector<std::string>& keys = Settings::get().arrOfPlayers;
  // The first two face each other.
  for (SeatColor color : {SeatColor::Blue, SeatColor::Green, SeatColor::Red, SeatColor::Yellow}) {
    const char* key = InfoOf(color).key;
    if (std::ssize(keys) < seats && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
}

}  // namespace quillory
