// The messages between a room client and the room server, and their bytes. See docs/protocol.md.
#pragma once

#include <optional>
#include <span>

#include "net/types.h"

namespace quillory::net {

// Raise it with every change to the messages.
inline constexpr std::uint16_t kProtocolVersion = 3;

// What a client sends.
namespace request {

struct Hello {
  std::uint16_t protocol = kProtocolVersion;
  std::string gameVersion;
};
struct Ping {
  Time sent{};
};
struct JoinLobby {};
struct SetProperties {
  Properties properties;
};
struct CreateRoom {
  std::string name;
  RoomOptions options;
};
struct JoinRoom {
  std::string name;
};
struct JoinRandomRoom {};
struct LeaveRoom {};
struct SetVisible {
  bool visible = false;
};
struct SetOpen {
  bool open = false;
};
struct SetMaster {
  ActorId actor = 0;
};
struct Instantiate {
  std::string templateName;
};
struct Call {
  RemoteCall call;
  bool echo = false;  // The sender gets it too.
  Buffering buffering = Buffering::None;
  std::uint32_t ticket = 0;  // Other than 0: the sender gets a receipt.
};

}  // namespace request

// What the server sends.
namespace event {

struct Goodbye {
  DisconnectCause cause{};
};
struct Welcome {};
struct Pong {
  Time sent{};
  Time serverTime{};
  std::uint32_t playersOnline = 0;
};
struct LobbyJoined {};
struct RoomJoined {
  ActorId you = 0;
  RoomInfo room;
};
struct JoinFailed {
  Refusal reason{};
  Time retryAfter{};  // Other than 0: the same request may succeed then. It has not been looked at.
};
struct RoomLeft {};
struct Refused {
  Refusal reason{};
};
struct PlayerJoined {
  Player player;
};
struct PlayerLeft {
  ActorId actor = 0;
  ActorId master = 0;
};
struct PropertiesChanged {
  Player player;
};
struct RoomChanged {
  RoomOptions options;
  ActorId master = 0;
};
struct Instantiated {
  ViewId view = 0;
  std::string templateName;
};
struct Called {
  ActorId sender = 0;
  RemoteCall call;
};
struct Receipt {
  std::uint32_t ticket = 0;
};
// A creation or a join by name waits its turn among the guesses of the sender's address; the answer comes then.
struct JoinQueued {};

}  // namespace event

// A message's place in its list is its first byte on the wire, so new ones go at the end.
using Request =
    std::variant<request::Hello, request::Ping, request::JoinLobby, request::SetProperties, request::CreateRoom,
                 request::JoinRoom, request::JoinRandomRoom, request::LeaveRoom, request::SetVisible, request::SetOpen,
                 request::SetMaster, request::Instantiate, request::Call>;
using Event =
    std::variant<event::Goodbye, event::Welcome, event::Pong, event::LobbyJoined, event::RoomJoined, event::JoinFailed,
                 event::RoomLeft, event::Refused, event::PlayerJoined, event::PlayerLeft, event::PropertiesChanged,
                 event::RoomChanged, event::Instantiated, event::Called, event::Receipt, event::JoinQueued>;

Bytes Encode(const Request& request);
Bytes Encode(const Event& event);

// Empty unless the bytes are exactly one message within the size limit.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes);
std::optional<Event> DecodeEvent(std::span<const std::uint8_t> bytes);

}  // namespace quillory::net
