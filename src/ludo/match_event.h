// One thing that happened in an online match. Every device hears of these in the same order, the room's.
#pragma once

#include "engine/ref.h"

namespace quillory {

class PlayerScript;

struct MatchEvent {
  enum class Kind { Throw, TokenTap, HandOver, Leave };

  Kind kind;
  Ref<PlayerScript> seat;
  int value = 0;  // The number thrown, or the index of the token.
};

}  // namespace quillory
