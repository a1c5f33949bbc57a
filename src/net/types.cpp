/*
 * Puts refusals and disconnect causes into sentences, and looks up a room's players by number. The
 * two switches have no default, so a compiler that warns about unhandled enumerators points at a
 * new one without a sentence.
 */
#include "net/types.h"

#include <algorithm>
#include <utility>

namespace quillory::net {

const char* Describe(Refusal refusal) {
  switch (refusal) {
    case Refusal::NoRandomRoom: return "No open room was found.";
    case Refusal::NoSuchRoom: return "There is no such room.";
    case Refusal::RoomFull: return "The room is full.";
    case Refusal::RoomClosed: return "The room is closed.";
    case Refusal::RoomExists: return "A room with this code already exists.";
    case Refusal::BadRoomOptions: return "The room's name or size is not allowed.";
    case Refusal::NotInLobby: return "The player is not in the lobby.";
    case Refusal::NotInRoom: return "The player is not in the room.";
    case Refusal::NotYourView: return "The object is not this player's.";
    case Refusal::NotMaster: return "Only the master client may do this.";
    case Refusal::TooManyObjects: return "The player has too many objects.";
    case Refusal::TooManyGuesses: return "Too many room codes were tried from here lately.";
  }
  // Reached by a number that names no enumerator, which a cast can produce; the wire's Reader
  // refuses those above kLast.
  return "";
}

const char* Describe(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::Unreachable: return "The server could not be reached.";
    case DisconnectCause::Closed: return "The server closed the connection.";
    case DisconnectCause::Silence: return "Nothing was heard for too long.";
    case DisconnectCause::BackgroundTimeOut: return "The game was in the background for too long.";
    case DisconnectCause::BadMessage: return "A message made no sense.";
    case DisconnectCause::TooFast: return "Too many messages were sent.";
    case DisconnectCause::TooManyConnections: return "There are too many connections from this address.";
    case DisconnectCause::OtherProtocol: return "The server speaks another version of the protocol.";
    case DisconnectCause::ServerFull: return "The server is full.";
    case DisconnectCause::Idle: return "The connection was in no room for too long.";
  }
  return "";
}

// Searches from the front; null when nobody has this number. The pointer leads into players, so
// don't keep it while that list grows or shrinks.
const Player* RoomInfo::Find(ActorId actor) const {
  auto found = std::ranges::find(players, actor, &Player::actor);
  return found == players.end() ? nullptr : &*found;
}

// as_const picks the const overload; without it this would call itself for ever. Casting const
// away is sound because this object is not const here.
Player* RoomInfo::Find(ActorId actor) { return const_cast<Player*>(std::as_const(*this).Find(actor)); }

}  // namespace quillory::net
