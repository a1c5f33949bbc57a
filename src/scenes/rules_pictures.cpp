/*
 * Puts together the illustrations of the rules from sprites, panels and pawns, under the node that
 * each function is given. A picture starts with a dark tile; those that show moves lay a clipped
 * view of the Ludo board on it and place things by square instead of by unit. Children added later
 * lie over earlier ones, so the order of the calls is the order of the layers.
 */
#include "scenes/rules_pictures.h"

#include "scenes/menu_pieces.h"

namespace quillory {
namespace {

using enum SeatColor;

constexpr Vec2 kPictureSize{330, 330};
constexpr Color kNight = Color::Hex(0x3A2F94);

// The panel is white so that the color set on it shows unchanged.
Node AddTile(const Node& picture, Color color) {
  const Ref<Sprite> tile = AddPanel(picture, "Tile", Surface::White, {}, kPictureSize, 30);
  tile->SetColor(color);
  return tile->node();
}

void AddSquare(const Node& parent, const std::string& sprite, Vec2 position, float side, float degrees = 0) {
  AddSprite(parent, sprite, position, {side, side})->node()->SetRotation(degrees);
}

// A close look at five by five squares of the Ludo board. Squares are counted from its centre, y up.
class BoardView {
 public:
  BoardView(const Node& picture, Vec2 middle) : middle_(middle) {
    // Five squares of 62 make 310, which leaves a border of 10 units inside the tile of 330.
    window_ = AddTile(picture, kNight)->AddChild("Window", {}, {5 * kSquare, 5 * kSquare});
    window_->SetClipsChildren(true);
    // The whole board, 930 units wide, is shifted until the square `middle` lies at the centre of
    // the window; the clipping cuts off the rest. For a middle of {-4, 1} the board's centre lands
    // at {248, -62}.
    AddSquare(window_, "LudoBoard", At({0, 0}), 15 * kSquare);
  }

  void Pawn(SeatColor color, Vec2 square, float scale = 1) const {
    AddPawn(window_, color, At(square) + Vec2{0, 12}, scale);
  }

  void Put(const std::string& sprite, Vec2 square, float side, float degrees = 0) const {
    AddSquare(window_, sprite, At(square), side, degrees);
  }

  // Numbers the squares of a move that goes straight on from `from`.
  void Steps(Vec2 from, Vec2 direction, int count) const {
    // Counts from 1, so the square that the pawn stands on gets no number.
    for (int step = 1; step <= count; ++step) {
      const Ref<Sprite> disc = AddSprite(window_, "Disc", At(from + direction * step), {44, 44});
      disc->SetColor(kInk);
      AddLabel(disc->node(), "Step", {}, {40, 40}, kLightText.Sized(32), std::to_string(step));
    }
  }

 private:
  static constexpr float kSquare = 62;

  // With a middle of {-4, 1}, the square {-6, 1} comes to {-124, 0}.
  Vec2 At(Vec2 square) const { return (square - middle_) * kSquare; }

  Vec2 middle_;
  Node window_;
};

// The sign of a style, above what it takes to win.
Node AddStyleTile(const Node& picture, const char* sign) {
  const Node tile = AddTile(picture, kNight);
  AddSquare(tile, sign, {0, 60}, 170);
  return tile;
}

void AddFourPawns(const Node& tile, float rise) {
  // The pawns stand at x -108, -36, 36 and 108. A rise of 0 puts them level at -95; a rise of 14
  // makes a slope from -116 up to -74.
  for (int i = 0; i < 4; ++i) AddPawn(tile, Blue, {-108 + 72.f * i, -95 + rise * (i - 1.5f)});
}

}  // namespace

void AddDotChain(const Node& parent, const std::vector<Vec2>& dots, float side) {
  const Vec2 thickness{side * 0.3f, side * 0.3f};
  // Links come first, so that the dots cover their ends. Starting at 1 means that a single dot
  // gets no link and an empty list draws nothing.
  for (size_t i = 1; i < dots.size(); ++i) {
    // The link is a box that is not turned, so neighbouring dots must differ in x or in y alone. A
    // step of {100, 0} with dots of 76 gives a bar of 122.8 by 22.8 around the midpoint.
    const Vec2 step = dots[i] - dots[i - 1];
    AddPanel(parent, "Link", Surface::White, dots[i] - step * 0.5f,
             Vec2{std::abs(step.x), std::abs(step.y)} + thickness, 6)
        ->SetColor(Color::Hex(0xC9A2FF));
  }
  for (Vec2 dot : dots) AddSquare(parent, "Dot_Purple", dot, side);
}

void DrawGoal(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  AddSquare(tile, "Trophy", {0, 45}, 220);
  AddFourPawns(tile, 0);
}

void DrawStart(const Node& picture) {
  const BoardView board(picture, {-2.5f, -5});
  board.Pawn(Blue, {-3.62f, -3.62f});
  board.Pawn(Blue, {-1, -6});
  board.Put("TurnArrow", {-2.2f, -5.8f}, 66, 180);
  board.Put("Dice_6", {-1.3f, -3.7f}, 104, -10);
}

void DrawMove(const Node& picture) {
  const BoardView board(picture, {-4, 1});
  board.Pawn(Blue, {-6, 1});
  // The number of steps matches the die below, so change the two together. The same holds for
  // DrawFinish.
  board.Steps({-6, 1}, {1, 0}, 4);
  board.Put("Dice_4", {-2.7f, 2.5f}, 100, -10);
}

void DrawCapture(const Node& picture) {
  const BoardView board(picture, {-4, 1});
  board.Pawn(Blue, {-6, 1});
  // Two squares are numbered; the third, {-3, 1}, is the one with the green pawn, whose glow is
  // added first to lie beneath it.
  board.Steps({-6, 1}, {1, 0}, 2);
  board.Put("redGlow", {-3, 1}, 130);
  board.Pawn(Green, {-3, 1});
  board.Put("Emoji_oops", {-2.6f, 2.55f}, 88);
}

void DrawSafety(const Node& picture) {
  const BoardView board(picture, {-5, 0});
  // Both pawns share the square {-6, 1}: each is moved 0.22 of a square to its side and made
  // smaller to fit.
  board.Pawn(Green, {-6.22f, 1}, 0.8f);
  board.Pawn(Blue, {-5.78f, 1}, 0.8f);
  board.Put("FxStar", {-5, -1}, 84);
  // Placed on the picture in units, outside the window, and after the board so that it lies on
  // top.
  AddRoundIcon(picture, "Icon_Shield", InfoOf(Green).paint, {85, 85}, 110);
}

void DrawExtraRoll(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  AddSprite(tile, "Icon_Replay", {}, {310, 310})->SetColor(InfoOf(Yellow).paint);
  AddSquare(tile, "Dice_6", {0, -6}, 124, -10);
}

void DrawFinish(const Node& picture) {
  const BoardView board(picture, {-2, 0});
  board.Pawn(Red, {-4, 0});
  board.Steps({-4, 0}, {1, 0}, 3);
  board.Put("Dice_3", {-3.3f, -1.5f}, 96, 8);
}

void DrawSnakes(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  AddSquare(tile, "Game_Snakes", {20, 15}, 270);
  AddSquare(tile, "Dice_1", {-100, -100}, 90, 10);
}

void DrawOnline(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  AddSquare(tile, "Pot", {0, 40}, 220);
  for (float x : {-76.f, 0.f, 76.f}) AddSquare(tile, InfoOf(Red).LifeSprite(), {x, -112}, 66);
}

void DrawFriends(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  AddSquare(tile, "Menu_Friends", {0, 45}, 200);
  const Node code = AddPanel(tile, "Code", Surface::White, {0, -106}, {250, 72}, 24)->node();
  AddLabel(code, "Digits", {}, {230, 64}, kInkText.Sized(52), "48213");
}

void DrawDots(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  // These four and the one below fill the places of a three by three grid that the chain of four
  // leaves free.
  for (Vec2 dot : {Vec2{-100, 100}, {0, 100}, {100, -100}, {0, -100}}) AddSquare(tile, "Dot_Green", dot, 58);
  AddSquare(tile, "Dot_Green", {-100, -100}, 58);
  AddDotChain(tile, {{-100, 0}, {0, 0}, {100, 0}, {100, 100}}, 76);
}

void DrawChain(const Node& picture) {
  const Node tile = AddTile(picture, kNight);
  // Three linked dots above a die that shows 3: the length of the chain is the throw.
  AddDotChain(tile, {{-100, 90}, {0, 90}, {100, 90}}, 76);
  AddSquare(tile, "TurnArrow", {0, 6}, 60, 90);
  AddSquare(tile, "Dice_3", {0, -90}, 110);
}

void DrawSuperFast(const Node& picture) {
  const Node tile = AddStyleTile(picture, "SuperFast_mode");
  AddPawn(tile, Blue, {-50, -95});
  AddSquare(tile, "Trophy", {50, -92}, 110);
}

void DrawFastForward(const Node& picture) { AddFourPawns(AddStyleTile(picture, "FastForward_Mode"), 14); }

void DrawClassic(const Node& picture) { AddFourPawns(AddStyleTile(picture, "Classic_Mode"), 0); }

}  // namespace quillory
