// The device's room client, served every frame and kept alive in the background. It makes and destroys the room's
// player objects and passes events and calls on to the NetworkBehaviours of the scene.
#pragma once

#include <vector>

#include "engine/app.h"
#include "net/room_client.h"

namespace quillory {

class NetworkBehaviour;

// The host provides it as a service, with a connector to the room server.
class Network final : public Poller, private net::RoomObserver, public net::RoomClient {
 public:
  static Network& get() { return Service<Network>(); }
  explicit Network(net::Connector connector) : RoomClient(std::move(connector), *this) {}

  void Connect(std::string game_version);
  // The room's clock in whole seconds, the same on every device.
  std::int64_t WholeSeconds() const;

  // Any member of a room may ask for any template, so only this one is made. Its copies go under `parent`.
  void AllowPlayerObjects(Template recipe, Node parent);

 private:
  friend class NetworkBehaviour;

  void Poll() override;
  void PollInBackground() override;

  void Enlist(Ref<NetworkBehaviour> behaviour);
  Ref<NetworkBehaviour> FindView(net::ViewId view) const;
  template <class... Args>
  void TellAll(void (RoomObserver::*handler)(Args...), std::type_identity_t<Args>... args);

  void OnConnected() override;
  void OnConnectFailed(net::DisconnectCause cause) override;
  void OnConnectionLost(net::DisconnectCause cause) override;
  void OnLobbyJoined() override;
  void OnRoomJoined() override;
  void OnCreateFailed(net::Refusal reason) override;
  void OnJoinFailed(net::Refusal reason) override;
  void OnRandomJoinFailed(net::Refusal reason) override;
  void OnJoinDelayed(net::PutOff why) override;
  void OnRefused(net::Refusal reason) override;
  void OnPlayerJoined(const net::Player& player) override;
  void OnPlayerLeft(const net::Player& player) override;
  void OnPropertiesChanged(const net::Player& player) override;
  void OnObjectCreated(net::ViewId view, const std::string& template_name) override;
  void OnObjectDestroyed(net::ViewId view) override;
  void OnCall(net::ActorId sender, const net::RemoteCall& call) override;

  std::vector<Ref<NetworkBehaviour>> behaviours_;
  Template player_template_;
  Node player_parent_;
};

}  // namespace quillory
