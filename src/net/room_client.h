// One device's side of the room service.
//
// Requests go out at once. What the server says is reported, and changes what the client knows, only inside Dispatch,
// one event at a time and in the room's order. A request that makes no sense in the present state is ignored.
#pragma once

#include <deque>

#include "net/server_clock.h"
#include "net/transport.h"
#include "net/wire.h"

namespace quillory::net {

enum class ClientState { Disconnected, Connecting, Connected, InLobby, Joining, InRoom };
const char* NameOf(ClientState state);

// Why the server has put a creation or a join by name off. Either way the client sees to it that it is answered.
enum class PutOff {
  ThisConnection,  // It has tried many room codes lately, and asks again when it may.
  ThisAddress,     // Many others on its network are making or joining rooms, and its turn comes soon.
};

// What a client reports. A handler may make any request, leaving and disconnecting included.
class RoomObserver {
 public:
  virtual ~RoomObserver() = default;

  virtual void OnConnected() {}
  virtual void OnConnectFailed(DisconnectCause) {}
  // The room and its objects are gone with the connection; nobody is reported as having left.
  virtual void OnConnectionLost(DisconnectCause) {}

  virtual void OnLobbyJoined() {}
  virtual void OnRoomJoined() {}
  virtual void OnCreateFailed(Refusal) {}
  virtual void OnJoinFailed(Refusal) {}
  virtual void OnRandomJoinFailed(Refusal) {}
  // The server has put a creation or a join by name off. It is answered later, as it would have been now.
  virtual void OnJoinDelayed(PutOff) {}
  virtual void OnRefused(Refusal) {}

  virtual void OnPlayerJoined(const Player&) {}
  // The player is out of the room's list; their objects are destroyed right after.
  virtual void OnPlayerLeft(const Player&) {}
  virtual void OnPropertiesChanged(const Player&) {}
  virtual void OnObjectCreated(ViewId, const std::string& /*template_name*/) {}
  virtual void OnObjectDestroyed(ViewId) {}
  virtual void OnCall(ActorId /*sender*/, const RemoteCall&) {}
};

class RoomClient {
 public:
  static constexpr Time kSilenceLimit = std::chrono::seconds(10);

  RoomClient(Connector connector, RoomObserver& observer);

  // Call it every frame.
  void Dispatch(Time now);
  // Call it instead while the app is in the background. It reports nothing: what arrives waits for the next Dispatch.
  // It gives the connection up when the last Dispatch is longer ago than the background time-out.
  void KeepAlive(Time now);
  void SetBackgroundTimeOut(Time time_out) { background_time_out_ = time_out; }

  void Connect(std::string game_version, Time now);
  // Like LeaveRoom, it holds at once and reports nothing more, while the calls already sent still reach the others.
  void Disconnect();

  void JoinLobby();
  // Replaces the whole table. It stays with the player from room to room.
  void SetProperties(Properties properties);
  void CreateRoom(std::string name, RoomOptions options);
  void JoinRoom(std::string name);
  void JoinRandomRoom();
  // Back to the lobby, also from a join that is under way.
  void LeaveRoom();

  void SetRoomVisible(bool visible);
  void SetRoomOpen(bool open);
  void SetMaster(ActorId actor);
  // The object appears here as it does everywhere: at its place in the room's order.
  void Instantiate(std::string template_name);
  // `receipt` runs at the place that the call took in the room's order, unless the call is refused or the client is
  // out of the room by then.
  void Call(RemoteCall call, Target target, Buffering buffering, std::function<void()> receipt = {});

  ClientState State() const { return state_; }
  bool IsConnected() const { return state_ > ClientState::Connecting; }
  bool InRoom() const { return state_ == ClientState::InRoom; }
  // Empty outside a room.
  const RoomInfo& Room() const { return membership_.room; }
  ActorId LocalActor() const { return membership_.actor; }
  bool IsMaster() const { return InRoom() && Room().master == LocalActor(); }

  // The round trip to the server, smoothed over the pings that were answered, as ServerClock tells it. Once the
  // connection is lost no answer can come, and it rises with the time since.
  Time Ping() const { return clock_.Ping() + (lost_at_ ? now_ - *lost_at_ : Time{}); }
  Time NetworkTime() const { return clock_.ServerTime(now_); }
  int PlayersOnline() const { return players_online_; }

 private:
  using FailureHandler = void (RoomObserver::*)(Refusal);

  // All that ends with leaving a room.
  struct Membership {
    RoomInfo room;
    ActorId actor = 0;
    std::vector<ViewId> objects;
    std::map<std::uint32_t, std::function<void()>> receipts;
  };
  // A connection that was closed but may still have something to deliver.
  struct Parting {
    std::unique_ptr<Connection> connection;
    Time deadline;
  };

  void Exchange(Time now);
  void Receive(const TransportEvent& event);
  void SendPing();
  void TakePong(const event::Pong& pong);
  void Send(const Request& request);
  void SendInRoom(const Request& request);
  void StartJoining(const Request& request, FailureHandler on_failure);
  void Reset();
  void HangUp();
  void Lose(DisconnectCause cause);

  bool IsExpected(const Event& event) const;
  void Apply(const event::Goodbye& event);
  void Apply(const event::Welcome& event);
  void Apply(const event::Pong&) {}  // Taken as it arrives.
  void Apply(const event::LobbyJoined& event);
  void Apply(const event::RoomJoined& event);
  void Apply(const event::JoinFailed& event);
  void Apply(const event::RoomLeft& event);
  void Apply(const event::Refused& event);
  void Apply(const event::PlayerJoined& event);
  void Apply(const event::PlayerLeft& event);
  void Apply(const event::PropertiesChanged& event);
  void Apply(const event::RoomChanged& event);
  void Apply(const event::Instantiated& event);
  void Apply(const event::Called& event);
  void Apply(const event::Receipt& event);
  void Apply(const event::JoinQueued& event);

  Connector connector_;
  RoomObserver& observer_;
  std::unique_ptr<Connection> connection_;
  std::vector<Parting> partings_;
  bool is_open_ = false;
  std::deque<Event> inbox_;
  std::size_t inbox_bytes_ = 0;  // Taken in since the inbox was last empty.

  ClientState state_ = ClientState::Disconnected;
  std::string game_version_;
  Membership membership_;
  FailureHandler on_join_failure_ = nullptr;
  std::optional<Request> join_request_;  // While joining.
  std::optional<Time> join_again_at_;    // When the server has put it off.
  int unconfirmed_leaves_ = 0;           // While there are any, what arrives is about a room that was left.
  std::uint32_t last_ticket_ = 0;

  Time now_{};
  std::optional<Time> lost_at_;
  Time last_heard_{};
  Time last_dispatch_{};
  Time background_time_out_ = std::chrono::seconds(60);
  ServerClock clock_;
  std::vector<ServerClock::Answer> answers_;  // Of the pings, in the poll under way.
  int players_online_ = 0;
};

}  // namespace quillory::net
