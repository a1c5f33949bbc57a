/*
 * Enlists the component with Network on waking, sends its calls under its view id, and runs
 * incoming ones through the receivers that Accept stored by name.
 */
#include "online/network_behaviour.h"

#include <fmt/core.h>

#include "online/network.h"

namespace quillory {

void NetworkBehaviour::OnWake() { Network::get().Enlist(this); }

void NetworkBehaviour::Send(std::string call_name, net::Target target, net::Arguments arguments, Action<> receipt) {
  if (receipt) receipt = Bind([this, work = std::move(receipt)] { Guarded(name(), work); });
  Network::get().Call({view_id_, std::move(call_name), std::move(arguments)}, target, net::Buffering::ForLateJoiners,
                      std::move(receipt));
}

void NetworkBehaviour::SendState(std::string call_name, net::Target target, net::Arguments arguments) {
  Network::get().Call({view_id_, std::move(call_name), std::move(arguments)}, target,
                      net::Buffering::LatestForLateJoiners);
}

void NetworkBehaviour::OnCall(net::ActorId sender, const net::RemoteCall& call) {
  const auto receiver = receivers_.find(call.name);
  // The second test is the call itself: it runs the method if the arguments fit, else gives false.
  // An unknown name ends in the same warning.
  if (receiver == receivers_.end() || !receiver->second(call.arguments)) {
    LogWarning(fmt::format("dropped a malformed call of player {} on \"{}\"", sender, name()));
  }
}

}  // namespace quillory
