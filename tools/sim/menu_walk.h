// Ways through the menus, by taps and keys alone. Each throws Failure when a screen is not what it should be.
#pragma once

#include <string>

#include "base/seat_color.h"
#include "menus/pipquest_select_mode_screen_script.h"
#include "sim/device.h"

namespace quillory::sim {

enum class GameKind { Ludo, Snakes };
using quillory::PipquestStyle;

// From the splash screen of a fresh or restarted install to the bare main menu. `playerName` is typed if a name is
// asked for. `language` is a name such as "Tamil"; "" leaves it as it is.
void ReachMainMenu(Device& device, const std::string& playerName = "Maya", const std::string& language = "");

// These go from the main menu, and return in the frame in which the game's scene has opened.
void StartComputerGame(Device& device, GameKind game, SeatColor color, int computers);
// Two seats are red and yellow for an even `variant`, else green and blue. Three seats leave out blue, red, yellow or
// green as `variant` counts on.
void StartLocalGame(Device& device, GameKind game, int seats, int variant = 0);
void StartPipquest(Device& device, PipquestStyle style, bool againstComputer);

// Closes the Pipquest screen if it has opened by itself, as it also does on a new player's first return from a game.
void DismissPipquest(Device& device);
// On the open language screen: scrolls to the language's row and taps it.
void PickLanguage(Device& device, const std::string& language);
// Drags the content of the scroll view at `path` up by about `distance` units, and lets it come to rest.
void ScrollBy(Device& device, std::string_view path, float distance);

}  // namespace quillory::sim
