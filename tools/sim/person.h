// Someone who plays the seats that wait for a person at one device, choosing at random among what is on offer.
#pragma once

#include <deque>

#include "board/board_game.h"
#include "sim/device.h"

namespace quillory {
class NodeController;
}

namespace quillory::sim {

class Person {
 public:
  Person(Device& device, std::uint64_t seed) : device_(device), random_(seed) {}

  // Call before each of the device's frames.
  void Play(const BoardGame& game);
  // Throws or chooses at once, without a moment's thought.
  void ActNow(const BoardGame& game);

 private:
  void Throw(const Seat& seat);
  void Choose(const Seat& seat);
  void PlanChain(const NodeController& grid);
  void DrawChain();

  Device& device_;
  Random random_;
  int frames_to_think_ = 0;
  std::deque<Vec2> stroke_;  // What is left of the chain being drawn.
};

// The seat on turn, if it waits for a person at this device.
Ref<Seat> SeatAwaitingPerson(const BoardGame& game);

}  // namespace quillory::sim
