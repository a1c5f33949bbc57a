/*
 * Colours a tile by whether its number is odd, and marks where snakes and ladders begin.
 */
#include "snakes/sl_tile_script.h"

#include "base/settings.h"

namespace quillory {
namespace {

constexpr Color kOddTile = Color::Hex(0x00A5ED);
constexpr Color kEvenTile = Color::Hex(0x1D567B);

}  // namespace

void SL_TileScript::SetValues(int inxed, int w) {
  BoardTile::SetValues(inxed, w);
  sprite->SetColor(inxed % 2 == 1 ? kOddTile : kEvenTile);
  // The marks hold for the board chosen at this moment; another board needs the values set again.
  const int board = Settings::get().iTypeOFSLIndex;
  isSnakeHead = std::ranges::count(Constants::listSnakeHeadTileIndex().at(board), inxed) > 0;
  isLadderHead = std::ranges::count(Constants::listLadderHeadTileIndex().at(board), inxed) > 0;
}

}  // namespace quillory
