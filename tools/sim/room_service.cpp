/*
 * Moves the network's clock to a device's time, in whole milliseconds, then lets the server, if
 * running, work at that time.
 */
#include "sim/room_service.h"

#include <cmath>

namespace quillory::sim {

double RoomService::Seconds() const { return std::chrono::duration<double>(network_.Now()).count(); }

void RoomService::ServeAt(double seconds) {
  network_.AdvanceTo(net::Time(std::llround(seconds * 1000)));
  if (server_) server_->Service(network_.Now());
}

}  // namespace quillory::sim
