// The ways out of a room that a player does not choose.
#pragma once

#include "engine/component.h"

namespace quillory {

// Pays the own player for a place that they have already reached in a running match.
void SettleOwnSeat();
// Settles, leaves the room when in one, and loads the main menu at the end of this frame.
void LeaveForMainMenu();
// Sets Settings::isDisconnet and tells the player, whose "Ok" leaves for the main menu. The own seat is paid by the
// result screen if that comes first, else on the way out.
void AlertDisconnection(Component& owner);
// What that alert says, in English in every language.
inline constexpr const char* kDisconnectedTitle = "Disconnected";
inline constexpr const char* kDisconnectedMessage = "Disconnected from Server!";

}  // namespace quillory
