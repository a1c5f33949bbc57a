// The pieces that the scenes of the three games are put together from.
#pragma once

#include "board/board_game.h"
#include "scenes/theme.h"

namespace quillory {

// Depths in a game's scene. Tokens take theirs from their cells, 100 and up.
inline constexpr int kBackdropDepth = -100;
inline constexpr int kPanelDepth = -10;
inline constexpr int kCellDepth = 1;   // The cells' backgrounds;
inline constexpr int kBoardDepth = 2;  // the picture over them;
inline constexpr int kGlowDepth = 50;
inline constexpr int kCrownDepth = 90;

inline constexpr float kBoardArea = 1000;  // The widest that the cells together may be.

// Gives a scene what every game has: the launch, the backdrop, the middle container with the board's frame, picture and
// grid, the pause button and the pause and result screens. Returns the middle container.
Node BuildGameTable(const Node& scene, BoardGame& game, const std::string& board_sprite, int columns);

void BuildTile(BoardTile& tile);
void BuildToken(Token& token);

template <class Tile>
Template TileTemplate() {
  return {"Cell", [](const Node& node) { BuildTile(*node->Add<Tile>()); }};
}
template <class GameToken>
Template TokenTemplate() {
  return {"Token", [](const Node& node) { BuildToken(*node->Add<GameToken>()); }};
}

// Hidden; its child "lbl_WinnerPos" is the picture.
Node AddCrown(const Node& parent, Vec2 position, float scale = 1);

// A seat's panel beside the board, with its badge, name, die and arrow.
inline constexpr Vec2 kSeatPanelSize{440, 160};
struct SeatPanel {
  Ref<Label> name;
  float inwards;  // 1 when the die is at the right end, and -1 when it is at the left.
  Vec2 badge;
};
// Blue is at the bottom left, and the others follow clockwise.
Vec2 SeatPanelPosition(SeatColor corner);
// Fills the seat's object, which must lie at a SeatPanelPosition.
SeatPanel BuildSeatPanel(Seat& seat);

// The layout against one computer: fills `m_AI_Board` and `arrAiPlayers`, with seats made by `add_seat`.
// Several computers share the computer's half.
void BuildComputerBoard(const Node& middle, BoardGame& game, const std::function<Ref<Seat>(const Node&)>& add_seat,
                        int computers = 1);

}  // namespace quillory
