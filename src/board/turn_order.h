// Whose turn it is among a ring of seats, from which seats may be removed at any moment.
#pragma once

#include <functional>
#include <utility>

namespace quillory {

class TurnOrder {
 public:
  explicit TurnOrder(int first = 0) : iPlayerIndex(first) {}

  // Of the seat on turn; after that seat's removal, of the one that followed it.
  int index() const { return iPlayerIndex; }

  // Notes that the seat at `position` has left the ring. True when it was the one on turn.
  bool Remove(int position) {
    if (position < iPlayerIndex)
      --iPlayerIndex;
    else if (position == iPlayerIndex)
      return !std::exchange(names_follower_, true);
    return false;
  }

  // Passes the turn to the next of `count` seats that still plays, of which there must be one.
  void Advance(int count, const std::function<bool(int)>& still_plays) {
    iPlayerIndex = (iPlayerIndex + (std::exchange(names_follower_, false) ? 0 : 1)) % count;
    while (!still_plays(iPlayerIndex)) iPlayerIndex = (iPlayerIndex + 1) % count;
  }

 private:
  int iPlayerIndex;
  bool names_follower_ = false;
};

}  // namespace quillory
