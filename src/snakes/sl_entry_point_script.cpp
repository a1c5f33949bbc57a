#include "snakes/sl_entry_point_script.h"

#include "board/board_tile.h"

namespace quillory {
namespace {

// They keep their full size, so they stand this many times as far apart as on a tile.
constexpr float kSpread = 2.2f;

}  // namespace

void SL_EntryPointScript::AdjestTheSize(const std::vector<Node>& tokens) {
  const int count = static_cast<int>(tokens.size());
  for (int index = 0; index < count; ++index) tokens[index]->SetPosition(PlaceInStack(count, index).offset * kSpread);
}

}  // namespace quillory
