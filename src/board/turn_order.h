// Whose turn it is among a ring of seats, from which seats may be removed at any moment.
#pragma once

#include <functional>
#include <utility>

namespace quillory {

class TurnOrder {
 public:
  explicit TurnOrder(int first = 0) : index_(first) {}

  // Of the seat on turn; after that seat's removal, of the one that followed it.
  int index() const { return index_; }

  // Notes that the seat at `position` has left the ring. True when it was the one on turn.
  bool Remove(int position) {
    if (position < index_)
      --index_;
    else if (position == index_)
      return !std::exchange(names_follower_, true);
    return false;
  }

  // Passes the turn to the next of `count` seats that still plays, of which there must be one.
  void Advance(int count, const std::function<bool(int)>& still_plays) {
    index_ = (index_ + (std::exchange(names_follower_, false) ? 0 : 1)) % count;
    while (!still_plays(index_)) index_ = (index_ + 1) % count;
  }

 private:
  int index_;
  bool names_follower_ = false;
};

}  // namespace quillory
