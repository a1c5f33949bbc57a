/*
 * Drives the room client with the app's steady clock and hands what it reports to the scene.
 * Behaviours enlist as they wake; room events reach them through TellAll, while a remote call goes
 * to the one whose view id it names. Player objects are made only from the template given to
 * AllowPlayerObjects, so that must be set before the first of them is announced.
 */
#include "online/network.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "online/network_behaviour.h"

namespace quillory {
namespace {

// Rounded to whole milliseconds: 2.0006 seconds become 2001.
net::Time Now() { return net::Time(std::llround(App::Current().clock().SteadySeconds() * 1000)); }

}  // namespace

void Network::Connect(std::string game_version) { RoomClient::Connect(std::move(game_version), Now()); }

// Dividing one duration by another drops the fraction: 12.9 seconds give 12.
std::int64_t Network::WholeSeconds() const { return NetworkTime() / std::chrono::seconds(1); }

void Network::AllowPlayerObjects(Template recipe, Node parent) {
  player_template_ = std::move(recipe);
  player_parent_ = std::move(parent);
}

void Network::Poll() { Dispatch(Now()); }
void Network::PollInBackground() { KeepAlive(Now()); }

void Network::Enlist(Ref<NetworkBehaviour> behaviour) {
  // Entries whose behaviour is gone read as null; dropping them here keeps the list from growing
  // with each new object.
  std::erase(behaviours_, nullptr);
  behaviours_.push_back(std::move(behaviour));
}

Ref<NetworkBehaviour> Network::FindView(net::ViewId view) const {
  for (const Ref<NetworkBehaviour>& behaviour : behaviours_) {
    if (behaviour && behaviour->viewId() == view) return behaviour;
  }
  return nullptr;
}

template <class... Args>
void Network::TellAll(void (RoomObserver::*handler)(Args...), std::type_identity_t<Args>... args) {
  // Walks a copy, because a handler may create an object whose waking enlists it, which would
  // change behaviours_ under the loop.
  for (const Ref<NetworkBehaviour>& behaviour : std::vector(behaviours_)) {
    if (behaviour) Guarded(behaviour->name(), [&] { ((*behaviour).*handler)(args...); });
  }
}

void Network::OnConnected() { TellAll(&RoomObserver::OnConnected); }
void Network::OnLobbyJoined() { TellAll(&RoomObserver::OnLobbyJoined); }
void Network::OnRoomJoined() { TellAll(&RoomObserver::OnRoomJoined); }
void Network::OnCreateFailed(net::Refusal reason) { TellAll(&RoomObserver::OnCreateFailed, reason); }
void Network::OnJoinFailed(net::Refusal reason) { TellAll(&RoomObserver::OnJoinFailed, reason); }
void Network::OnRandomJoinFailed(net::Refusal reason) { TellAll(&RoomObserver::OnRandomJoinFailed, reason); }
void Network::OnJoinDelayed(net::PutOff why) { TellAll(&RoomObserver::OnJoinDelayed, why); }
void Network::OnPlayerJoined(const net::Player& player) { TellAll(&RoomObserver::OnPlayerJoined, player); }
void Network::OnPlayerLeft(const net::Player& player) { TellAll(&RoomObserver::OnPlayerLeft, player); }
void Network::OnPropertiesChanged(const net::Player& player) { TellAll(&RoomObserver::OnPropertiesChanged, player); }

void Network::OnConnectFailed(net::DisconnectCause cause) {
  LogWarning(fmt::format("no connection to the room server. {}", Describe(cause)));
  TellAll(&RoomObserver::OnConnectFailed, cause);
}

void Network::OnConnectionLost(net::DisconnectCause cause) {
  LogWarning(fmt::format("lost the connection to the room server. {}", Describe(cause)));
  TellAll(&RoomObserver::OnConnectionLost, cause);
}

// Goes to the log only; no behaviour is told.
void Network::OnRefused(net::Refusal reason) {
  LogWarning(fmt::format("the room server refused a request. {}", Describe(reason)));
}

void Network::OnObjectCreated(net::ViewId view, const std::string& template_name) {
  // Another template's name, or no parent to hold the copy, makes nothing.
  if (!player_parent_ || template_name != player_template_.name) return;
  Guarded(template_name, [&] {
    // Made in the open, so that it wakes even if its parent is hidden.
    const Node object = App::Current().scene()->Instantiate(player_template_);
    object->SetParent(player_parent_);
    const Ref<NetworkBehaviour> behaviour = object->Get<NetworkBehaviour>();
    // Waking has already enlisted the copy under its default view id. The room's id must be in
    // place before OnInstantiated, so that viewId() and ownerId() hold there.
    behaviour->view_id_ = view;
    behaviour->OnInstantiated(*Room().Find(net::OwnerOf(view)));
  });
}

void Network::OnObjectDestroyed(net::ViewId view) {
  const Ref<NetworkBehaviour> behaviour = FindView(view);
  if (!behaviour) return;
  behaviour->Hide();  // Layouts leave it out from now on.
  behaviour->node()->Destroy();
}

void Network::OnCall(net::ActorId sender, const net::RemoteCall& call) {
  if (const Ref<NetworkBehaviour> behaviour = FindView(call.view)) {
    Guarded(behaviour->name(), [&] { behaviour->OnCall(sender, call); });
  }
}

}  // namespace quillory
