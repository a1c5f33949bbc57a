/*
 * Steps the device whose next frame would end earliest, so that devices with different frame
 * lengths stay together on the server's virtual time. Run and RunUntil repeat Step, and
 * FollowRealTime makes it sleep until a frame is due on the real clock.
 */
#include "sim/party.h"

#include <algorithm>
#include <thread>

namespace quillory::sim {

Device& Party::Add(Device::Options options, double frame_seconds) {
  options.rooms = rooms_;
  members_.push_back({std::make_unique<Device>(std::move(options)), frame_seconds});
  return *members_.back().device;
}

void Party::Remove(const Device& device) {
  members_.remove_if([&](const Member& member) { return member.device.get() == &device; });
}

Device& Party::Step() {
  if (members_.empty()) throw Failure("the party has no device");
  // Compares where frames would end, not where devices stand: one at 1.00 s with frames of 0.02 s
  // goes before one at 0.99 s with frames of 0.05 s.
  const Member& next = *std::ranges::min_element(members_, {}, &Member::NextFrame);
  if (real_start_) {
    const auto due = *real_start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(next.NextFrame()));
    const auto now = std::chrono::steady_clock::now();
    // A device that catches up on the others is not late.
    if (next.NextFrame() >= Seconds()) {
      most_lateness_ = std::max(most_lateness_, std::chrono::duration<double>(now - due).count());
    }
    std::this_thread::sleep_until(due);
  }
  next.device->Frame(next.frame_seconds);
  return *next.device;
}

void Party::FollowRealTime() {
  // Set back by the virtual time already spent: called at 12 s, it makes a frame that ends at 12.5
  // s due in half a second.
  real_start_ = std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(Seconds()));
}

void Party::Run(double seconds) {
  for (const double end = Seconds() + seconds; Seconds() < end;) Step();
}

void Party::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tested before the time, so one that comes true in the frame that runs over
  // still counts.
  for (const double end = Seconds() + seconds; !condition(); Step()) {
    if (Seconds() > end) throw Failure("waited in vain for " + std::string(what));
  }
}

}  // namespace quillory::sim
