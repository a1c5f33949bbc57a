// The tour of Indian Ludo.
#include "base/settings.h"
#include "sim/person.h"
#include "sim/play.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Plays on until a person is awaited in that phase, and so many tokens have reached the centre.
void PlayIntoTheGame(Device& device, Seat::Phase phase, int finished_tokens) {
  const auto game = device.FindComponent<BoardGame>();
  PlayUntil(device, [&] {
    int finished = 0;
    for (const Ref<Seat>& seat : game->Players) finished += seat->iFinishGotuCount;
    return finished >= finished_tokens && SeatAwaitingPerson(*game) && game->SelectedPlayer->phase() == phase;
  });
}

// Play hardly ever brings twelve tokens together, so they are put on red's home tile by hand.
void GatherACrowd(BoardGame& game) {
  const Ref<BoardTile> tile = game.listTiles.at(2);
  for (const Ref<Seat>& seat : game.Players) {
    if (seat->color == SeatColor::Red) continue;
    for (const Ref<Token>& token : seat->arrGotu) token->node()->SetParent(tile->tr_ParentOfGotus);
  }
  tile->UpdateGotuSizeAndPos();
}

}  // namespace

void TourIndian(Gallery& gallery) {
  auto device = OpenGame({.game = "indian", .seats = 4}, gallery.language());
  gallery.Take(*device, "indian_start", 1);
  GatherACrowd(*device->FindComponent<BoardGame>());
  gallery.Take(*device, "indian_crowd", 1);

  device = OpenGame({.game = "indian", .seats = 4}, gallery.language());
  PlayIntoTheGame(*device, Seat::Phase::Choosing, 3);
  gallery.Take(*device, "indian_four_seats", 1);
  PlayUntil(*device, [] { return Settings::get().iWinnerPos > 0; });
  gallery.Take(*device, "indian_crown", 4);

  for (const int computers : {1, 3}) {
    device = OpenGame({.game = "indian", .seats = computers + 1, .computers = computers}, gallery.language());
    PlayIntoTheGame(*device, Seat::Phase::AwaitingThrow, 2);
    gallery.Take(*device, computers == 1 ? "indian_against_computer" : "indian_against_three_computers", 1);
  }
}

}  // namespace quillory::sim
