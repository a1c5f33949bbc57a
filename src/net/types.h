// The words that the room client, the room server and the wire format share.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quillory::net {

// A moment on the caller's steady clock, or a span of it. Nothing in this layer reads a clock to keep time.
using Time = std::chrono::milliseconds;
using Bytes = std::vector<std::uint8_t>;

// An argument of a remote call, or the value of a player property.
using Value = std::variant<std::uint8_t, std::int32_t, std::int64_t, std::string>;
using Arguments = std::vector<Value>;
using Properties = std::map<std::string, Value>;

// A player's number in a room: 1 for the first to join, and never given twice.
using ActorId = std::int32_t;

// The address of an object that takes remote calls. Ids below kViewsPerActor are scene views, which exist on every
// device and belong to nobody; the rest are player objects, so that their ids rise in the order their owners joined.
using ViewId = std::int32_t;
inline constexpr ViewId kViewsPerActor = 1000;
constexpr ActorId OwnerOf(ViewId view) { return view / kViewsPerActor; }
constexpr bool IsSceneView(ViewId view) { return view > 0 && view < kViewsPerActor; }

inline constexpr std::size_t kMaxRequestBytes = 1024;     // Client to server.
inline constexpr std::size_t kMaxEventBytes = 16 * 1024;  // Server to client: a full room's properties fit.
inline constexpr std::size_t kMaxNameBytes = 64;          // Of a room or a game version.
inline constexpr std::uint8_t kMaxRoomPlayers = 8;

// What the room keeps of a call for players who join later.
enum class Buffering : std::uint8_t {
  None,
  ForLateJoiners,
  // Only the sender's latest call of its view and name is kept, in its place in the order: for a call that carries a
  // whole state, such as a bet, which a player may change a thousand times while the room waits.
  LatestForLateJoiners,
  kLast = LatestForLateJoiners,
};

enum class Target : std::uint8_t {
  Others,
  All,         // Runs on the sender at once, ahead of whatever is still on its way there.
  AllInOrder,  // Comes back to the sender at its place in the room's order.
  kLast = AllInOrder,
};

// Why the server turned a request down. The connection stays.
enum class Refusal : std::uint8_t {
  NoRandomRoom,
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  RoomExists,
  BadRoomOptions,
  NotInLobby,
  NotInRoom,
  NotYourView,
  NotMaster,
  TooManyObjects,
  TooManyGuesses,
  kLast = TooManyGuesses,
};

// Why a connection ended against the client's will.
enum class DisconnectCause : std::uint8_t {
  Unreachable,
  Closed,
  Silence,
  BackgroundTimeOut,
  BadMessage,
  TooFast,
  TooManyConnections,
  OtherProtocol,
  ServerFull,  // Every slot is taken; nobody was let go for this one.
  Idle,        // In no room for too long.
  kLast = Idle,
};

// A short English sentence.
const char* Describe(Refusal refusal);
const char* Describe(DisconnectCause cause);

struct RoomOptions {
  bool visible = true;  // A random join may pick it.
  bool open = true;     // Anyone may join at all.
  std::uint8_t maxPlayers = 4;
};

struct Player {
  ActorId actor = 0;
  Properties properties;
};

// A room as its members know it.
struct RoomInfo {
  std::string name;
  RoomOptions options;
  ActorId master = 0;
  std::vector<Player> players;  // In join order.

  const Player* Find(ActorId actor) const;
  Player* Find(ActorId actor);
};

struct RemoteCall {
  ViewId view = 0;
  std::string name;
  Arguments arguments;
};

}  // namespace quillory::net
