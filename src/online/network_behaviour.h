// The base of a component with a network view: it has a copy on every device in the room, takes remote calls and hears
// of the room's events, shown or hidden, from its waking until it is destroyed.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/component.h"
#include "net/room_client.h"

namespace quillory {

class NetworkBehaviour : public Component, public net::RoomObserver {
 public:
  // The ids of player objects rise in the order in which their owners joined.
  net::ViewId viewId() const { return view_id_; }
  net::ActorId ownerId() const { return net::OwnerOf(view_id_); }

 protected:
  // An object of the scene names its view; a player object gets one from the room.
  explicit NetworkBehaviour(net::ViewId scene_view = 0) : view_id_(scene_view) {}

  void OnWake() override;
  // The room has made this copy of a player object.
  virtual void OnInstantiated(const net::Player& /*owner*/) {}

  // Lets other devices call `method` by name. A call whose arguments are not of exactly its types is dropped.
  template <class Self, class... Args>
  void Accept(std::string call_name, void (Self::*method)(Args...)) {
    receivers_[std::move(call_name)] = [self = static_cast<Self*>(this), method](const net::Arguments& arguments) {
      return CallIfFitting(self, method, arguments, std::index_sequence_for<Args...>());
    };
  }

  // Calls this object's copies, and those of players who join later. Outside a room it does nothing.
  // `receipt` runs at the place that the call took in the room's order, if this component is still there.
  void Send(std::string call_name, net::Target target, net::Arguments arguments = {}, Action<> receipt = {});
  // The same for a call that carries a whole state, such as a bet: a player who joins later hears only its latest of
  // this name.
  void SendState(std::string call_name, net::Target target, net::Arguments arguments);

 private:
  friend class Network;

  template <class Self, class... Args, std::size_t... Index>
  static bool CallIfFitting(Self* self, void (Self::*method)(Args...), const net::Arguments& arguments,
                            std::index_sequence<Index...>) {
    const bool fits =
        arguments.size() == sizeof...(Args) && (std::holds_alternative<std::decay_t<Args>>(arguments[Index]) && ...);
    if (fits) (self->*method)(std::get<std::decay_t<Args>>(arguments[Index])...);
    return fits;
  }

  void OnCall(net::ActorId sender, const net::RemoteCall& call) final;

  net::ViewId view_id_;
  std::map<std::string, std::function<bool(const net::Arguments&)>> receivers_;
};

}  // namespace quillory
