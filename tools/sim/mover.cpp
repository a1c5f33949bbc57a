#include "sim/mover.h"

namespace quillory::sim {
namespace {

std::int64_t Microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Mover::Mover(Crowd& crowd, const net::Endpoint& server, std::uint32_t from, std::string room, bool creates,
             Clock::duration interval, std::size_t call_bytes)
    : CrowdClient(crowd, server, from),
      room_(std::move(room)),
      creates_(creates),
      interval_(interval),
      padding_(call_bytes, 'x') {}

void Mover::OnServe() {
  if (!is_moving_ || !InRoom() || !IsReading() || Clock::now() < next_) return;
  next_ = std::max(next_ + interval_, Clock::now() - interval_);
  net::Arguments arguments{Microseconds()};
  if (!padding_.empty()) arguments.emplace_back(padding_);
  Client().Call({1, "Stamp", std::move(arguments)}, net::Target::Others, net::Buffering::None);
  ++sent_;
  WakeAt(next_);
}

void Mover::OnCall(net::ActorId, const net::RemoteCall& call) {
  if (const auto* sent_at = std::get_if<std::int64_t>(&call.arguments.at(0))) {
    delays_ms_.push_back(static_cast<double>(Microseconds() - *sent_at) / 1000);
  }
}

}  // namespace quillory::sim
