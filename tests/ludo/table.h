// A Ludo game whose tokens a test may place and whose dice it may rig.
#pragma once

#include "ludo/gotu_script.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "sim/device.h"

namespace quillory {

inline Ref<PlayerScript> SeatShownAs(const LudoInGameScript& game, SeatColor color) {
  for (const Ref<Seat>& seat : game.Players) {
    if (seat->ShownColor() == color) return seat.As<PlayerScript>();
  }
  return nullptr;
}

// Walks the first tokens out of their yard by so many steps, 0 leaving one where it is. It takes under a second.
inline void PlaceTokens(PlayerScript& seat, const std::vector<int>& steps) {
  for (size_t index = 0; index < steps.size(); ++index) {
    if (steps[index] > 0) seat.arrGotu[index].As<GotuScript>()->PlaceAhead(steps[index]);
  }
}

// Makes the seat's next throw `number`, by finding a seed that gives it with or without help to a capture.
inline void RigThrow(sim::Device& device, PlayerScript& seat, int number) {
  seat.dice = {.iForceToGetSIX = 9};
  const int in_yard =
      static_cast<int>(std::ranges::count_if(seat.arrGotu, [](const auto& token) { return token->isReadyToStart; }));
  const auto gives_number = [&](Random random, int capture) {
    return BiasedDice(seat.dice).Throw({in_yard, {capture}}, random) == number;
  };
  std::uint64_t seed = 0;
  while (!gives_number(Random(seed), 1) || !gives_number(Random(seed), 2)) ++seed;
  device.app().random() = Random(seed);
}

}  // namespace quillory
