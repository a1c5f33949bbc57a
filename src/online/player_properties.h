// What a player tells the room about themselves.
#pragma once

#include <string>

#include "net/types.h"

namespace quillory {

struct OnlinePlayerProperties {
  std::string name;
  int coinValues = 0;  // The bet.
  int avatarIndex = 0;

  // Shares the profile's name and avatar, with this bet.
  static void Publish(int bet);
  // The name reads as one plain line. Anything missing or absurd reads as no name, the least bet or the first avatar.
  static OnlinePlayerProperties Of(const net::Player& player);
};

bool IsPossibleBet(int bet);

}  // namespace quillory
