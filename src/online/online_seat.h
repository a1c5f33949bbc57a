// A seat of a running match, as its player's networked object knows it.
#pragma once

#include "engine/component.h"

namespace quillory {

// The seat's class derives from Component and from this.
class OnlineSeat {
 public:
  // The seat's player has left the room. A seat that has finished stays as it is.
  virtual void RemodePhotnPlayer(int ownerId) = 0;
  // The own player is about to be out of the room: pays for the place that has been reached, if any. A match pays
  // at most once, however often this is called. The seat also settles by itself as its scene ends, so that a player
  // who closes the game is paid too.
  virtual void SettleLeaving() = 0;

 protected:
  ~OnlineSeat() = default;
};

}  // namespace quillory
