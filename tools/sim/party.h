// Several devices and one room server, kept abreast on one virtual time.
//
// A device's own Tap or Press takes it a frame ahead, which the party then makes up. Let longer times pass through the
// party: a device that runs on alone leaves the others silent, and the server drops them.
#pragma once

#include <chrono>
#include <list>
#include <optional>

#include "sim/device.h"
#include "sim/room_service.h"

namespace quillory::sim {

class Party {
 public:
  explicit Party(std::uint64_t seed) : rooms_(std::make_shared<RoomService>(seed)) {}

  // Launches one more device now, whose frames last `frame_seconds`.
  Device& Add(Device::Options options, double frame_seconds = kFrameSeconds);
  // Ends its app, as closing the window does.
  void Remove(const Device& device);

  RoomService& rooms() { return *rooms_; }
  double Seconds() const { return rooms_->Seconds(); }

  // Runs the frame that is due next, and answers whose it was. That device's app is then the current one.
  Device& Step();
  void Run(double seconds);
  // Throws Failure, naming `what`, when the time runs out first.
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 30);

  // From now on a frame runs only once the real clock has reached it, so that the devices' time follows real time, as
  // a real server and a real line need. A device that is behind the others catches up at once.
  void FollowRealTime();
  // How late the latest frame ran against the real clock, in seconds: a measure of how honest the pace was.
  double MostLateness() const { return most_lateness_; }

 private:
  struct Member {
    std::unique_ptr<Device> device;
    double frame_seconds;

    double NextFrame() const { return device->clock().SteadySeconds() + frame_seconds; }
  };

  std::shared_ptr<RoomService> rooms_;
  std::list<Member> members_;
  std::optional<std::chrono::steady_clock::time_point> real_start_;  // When Seconds() was 0, on the real clock.
  double most_lateness_ = 0;
};

}  // namespace quillory::sim
