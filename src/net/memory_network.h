// A network inside one process, on virtual time: the same seed and the same calls give the same deliveries.
#pragma once

#include <memory>

#include "net/transport.h"

namespace quillory::net {

// One device's way to the server, in both directions. Copies are the same link.
class MemoryLink {
 public:
  Connector MakeConnector() const;

  // Every message takes a random time from `least` to `most`, but never overtakes another; one sent unreliably takes
  // its own time.
  void SetDelay(Time least, Time most);
  // Holds everything for this long, then delivers it at once, as a line that drops every datagram for a while and then
  // gets them all sent again. What was sent unreliably and would have arrived meanwhile is lost.
  void Stall(Time duration);
  // Loses everything from now on, what is under way included, and tells neither end.
  void Cut();
  // Lets new connections through again. Those that were cut stay dead.
  void Mend();

  struct State;

 private:
  friend class MemoryNetwork;
  explicit MemoryLink(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// Its links, listeners and connections may outlive it.
class MemoryNetwork {
 public:
  explicit MemoryNetwork(std::uint64_t seed);

  Time Now() const;
  void AdvanceTo(Time now);

  // The server's end. While there is none, connections are closed as they are made.
  std::unique_ptr<Listener> Listen();
  // Every link has an address of its own.
  MemoryLink AddLink();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace quillory::net
