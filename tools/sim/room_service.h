// A room server on an in-memory network, for simulated devices to reach.
#pragma once

#include <optional>

#include "net/memory_network.h"
#include "net/room_server.h"

namespace quillory::sim {

class RoomService {
 public:
  explicit RoomService(std::uint64_t seed) : network_(seed) { Start(); }

  // Its time is that of the device which is furthest ahead.
  double Seconds() const;
  void ServeAt(double seconds);

  net::MemoryLink AddLink() { return network_.AddLink(); }
  // Stopping closes every connection; a server that is started again knows no rooms.
  void Start(net::ServerLimits limits = {}) { server_.emplace(network_.Listen(), limits); }
  void Stop() { server_.reset(); }
  const net::RoomServer& server() const { return server_.value(); }

 private:
  net::MemoryNetwork network_;
  std::optional<net::RoomServer> server_;
};

}  // namespace quillory::sim
