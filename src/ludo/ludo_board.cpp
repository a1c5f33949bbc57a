/*
 * Derives every colour's route, emoji path and region from blue's cells by turning them in
 * quarters about the middle of the 15 x 15 board. The tiles use the reverse turn, bringing a cell
 * into blue's view to test whether it belongs to a colour.
 */
#include "ludo/ludo_board.h"

namespace quillory {
namespace {

// The board looks the same from every seat, so blue's cells, turned, are everybody's.
// clang-format off
constexpr std::array kBlueRoute{
    202, 187, 172, 157, 142, 126, 125, 124, 123, 122, 121, 106, 91,
    92, 93, 94, 95, 96, 82, 67, 52, 37, 22, 7, 8, 9,
    24, 39, 54, 69, 84, 100, 101, 102, 103, 104, 105, 120, 135,
    134, 133, 132, 131, 130, 144, 159, 174, 189, 204, 219, 218,
    203, 188, 173, 158, 143, 128};
// clang-format on
constexpr std::array kBlueEmojiPath{201, 202, 203, 188, 173, 158, 143, 128, 113};
constexpr int kYardSide = 6;
constexpr PerColor<Color> kRegionTints{{{{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}}}};

int RowOf(int cell) { return (cell - 1) / kLudoColumns; }
int ColumnOf(int cell) { return (cell - 1) % kLudoColumns; }

int TurnedClockwise(int cell, int quarters) {
  // Cell 202 is row 13, column 6, counted from 0; one quarter takes it to row 6, column 1, which
  // is cell 92.
  for (; quarters > 0; --quarters) cell = ColumnOf(cell) * kLudoColumns + (kLudoColumns - 1 - RowOf(cell)) + 1;
  return cell;
}

template <size_t N>
std::array<int, N> SeenFrom(SeatColor color, std::array<int, N> blue_cells) {
  // The enum value is the number of quarters, so the order of SeatColor must follow the board
  // clockwise from blue.
  for (int& cell : blue_cells) cell = TurnedClockwise(cell, static_cast<int>(color));
  return blue_cells;
}

template <class Cells>
bool IsAmong(const Cells& cells, int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A colour's region is its yard, its start cell, its home column and its finish cell.
bool IsInRegionOf(SeatColor color, int cell) {
  // The remaining quarters complete a full turn: for colour 1, cell 92 is turned three times and
  // comes back to 202.
  const int as_blue = TurnedClockwise(cell, 4 - static_cast<int>(color));
  const bool in_yard = RowOf(as_blue) >= kLudoColumns - kYardSide && ColumnOf(as_blue) < kYardSide;
  // The path's last cell, 113, is the middle and turns onto itself, so it would otherwise belong
  // to all four colours.
  return in_yard || (IsAmong(kBlueEmojiPath, as_blue) && as_blue != kBlueEmojiPath.back());
}

}  // namespace

std::array<int, 57> LudoRoute(SeatColor color) { return SeenFrom(color, kBlueRoute); }

std::array<int, 9> LudoEmojiPath(SeatColor color) { return SeenFrom(color, kBlueEmojiPath); }

void LudoTileScript::SetValues(int inxed, int w) {
  BoardTile::SetValues(inxed, w);
  for (SeatColor color : kSeatColors) {
    if (IsInRegionOf(color, inxed)) sprite->SetColor(kRegionTints[color]);
  }
  isSafeTile = IsAmong(listSafeTileIndex, inxed);
  isStarTile = IsAmong(listStatTileIndex, inxed);
}

}  // namespace quillory
