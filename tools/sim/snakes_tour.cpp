// The tour of Snakes and Ladders: the three boards, both backgrounds and both layouts.
#include "board/board_game.h"
#include "sim/person.h"
#include "sim/play.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Plays on until a person is to throw and some token has got as far as `tile`.
void PlayUpTo(Device& device, int tile) {
  const auto game = device.FindComponent<BoardGame>();
  PlayUntil(device, [&] {
    return SeatAwaitingPerson(*game) &&
           std::ranges::any_of(game->Players, [&](const auto& seat) { return seat->arrGotu[0]->iPos > tile; });
  });
}

}  // namespace

// The seed picks the board and the background.
void TourSnakes(Gallery& gallery) {
  auto device = OpenGame({.game = "snakes", .seats = 4, .seed = 5}, gallery.language());
  gallery.Take(*device, "snakes_start");
  PlayUpTo(*device, 50);
  device->Tap("BackgroundButton");
  gallery.Take(*device, "snakes_four_seats");

  device = OpenGame({.game = "snakes", .computers = 1, .seed = 6}, gallery.language());
  PlayUpTo(*device, 30);
  gallery.Take(*device, "snakes_against_computer");

  device = OpenGame({.game = "snakes", .seats = 4, .computers = 3, .seed = 7}, gallery.language());
  PlayUntil(*device, [game = device->FindComponent<BoardGame>()] { return game->isGameOver; });
  gallery.Take(*device, "snakes_crowns", 1.6);
}

}  // namespace quillory::sim
