/*
 * Draws the bare board as one sprite and each board's snakes, ladders and numbers as another, to
 * be laid over it. DefineSnakesArtwork registers the drawing functions by name. DrawArtwork reads
 * the jump tables, lays the ladders first and then winds the snakes one by one round what is
 * already there. All places come from MiddleOf, so tiles, jumps and numbers agree. Coordinates
 * start at the top left with y pointing down.
 */
#include "scenes/snakes_artwork.h"

#include "base/constants.h"
#include "engine/assets.h"
#include "scenes/snake_drawing.h"
#include "scenes/svg_shapes.h"
#include "snakes/snakes_board.h"

namespace quillory {
namespace {

using namespace svg;

constexpr float kTileSide = 100;
constexpr float kBoardSide = kTileSide * kSnakesColumns;
constexpr Vec2 kNumberOffset{-41, -41};

// Each is drawn with a round pen in a box of 12 x 20 units, so the board needs no font.
constexpr const char* kDigits[] = {
    "M6 0C-2 0-2 20 6 20C14 20 14 0 6 0Z",
    "M1 4L6 0V20",
    "M.5 4C2-2 12-1 11.5 5.5C11 10 4 14 .5 20H12",
    "M1 2.5C4-1.5 11-.5 11 4.5C11 8 8 9.3 5 9.3C9 9.3 12 11 12 14.5C12 21 3 21.5 .3 17",
    "M9 20V0L0 14H12.5",
    "M11 0H2.5L1.3 9C6 6 12 8 12 13.5C12 21 3 21.5 .5 17.5",
    "M10 1C4-2 0 4 0 12C0 23 12 22 12 13.5C12 6 1 6 0 13",
    "M0 0H12L4.5 20",
    "M6 9C-1 9-1 0 6 0C13 0 13 9 6 9C-2 9-2 20 6 20C14 20 14 9 6 9Z",
    "M2 19C8 22 12 16 12 8C12-3 0-2 0 6.5C0 14 11 14 12 7",
};

// The place in the list counts along the rows from the top left. With ten columns, place 23 is
// column 3 of row 2, whose middle is (350, 250). The number must be in the list.
Vec2 MiddleOf(int number) {
  const auto place = std::ranges::find(listSnakesAndLadderIndex, number) - listSnakesAndLadderIndex.begin();
  return Vec2{place % kSnakesColumns + 0.5f, place / kSnakesColumns + 0.5f} * kTileSide;
}

// The scene's y points up and the picture's down, hence the flipped sign: (10, -10) becomes 10 to
// the right and 10 down.
Vec2 EndOn(int number) { return MiddleOf(number) + kStandingPoint * Vec2{1, -1}; }

std::string DrawTile(int number, std::string_view paint) {
  // Four units less than the tile, which leaves a gap between neighbours.
  return RoundedSquare(MiddleOf(number), kTileSide - 4, 13, paint);
}

std::string DrawTiles() {
  std::string shapes;
  // Stops short of the last tile, which gets its own paint and a crown below.
  for (int number = 1; number < kSnakesTiles; ++number) shapes += DrawTile(number, number % 2 ? "#DCEBFF" : "#FFEFCF");
  // An arrowhead on the first tile of each row shows which way the row runs.
  for (int row = 0; row < kSnakesColumns; ++row) {
    // Points right, and is turned round in every second row. This relies on rows that run to and
    // fro, and on as many rows as columns.
    const std::string arrow = Stroke("M-5-10L5 0L-5 10", "#B3C9EE", 6);
    shapes += Placed(arrow, MiddleOf(row * kSnakesColumns + 1) + Vec2{0, 14}, 180.f * (row % 2));
  }
  constexpr const char* kCrown = "M-22 17L-27-13L-12-1L0-19L12-1L27-13L22 17Z";
  shapes += DrawTile(kSnakesTiles, "#FFC21F");
  shapes += Placed(Stroke(kCrown, "#C47A00", 9) + Stroke(kCrown, "#FFFBE6", 3) + Fill(kCrown, "#FFFBE6") +
                       Disc({0, 6}, 5, "#EF3E42"),
                   MiddleOf(kSnakesTiles) + Vec2{0, 16});
  return Document(kBoardSide, shapes);
}

std::string DrawLadder(Vec2 foot, Vec2 top) {
  constexpr float kHalfWidth = 17, kRungPitch = 31, kOverhang = 10;
  const Vec2 rise = top - foot;
  const float length = rise.Length();
  // Rounded so that the pitch stays near 31 while the rungs fill the length evenly. A ladder of
  // 300 gets 10 rungs, 30 apart, the first and last 15 from the ends.
  const int gaps = static_cast<int>(std::lround(length / kRungPitch));

  // Drawn upright, with its foot at the origin.
  std::string rails, rungs, nails;
  for (const float x : {-kHalfWidth, kHalfWidth}) rails += fmt::format("M{} {}V{}", x, kOverhang, -length - kOverhang);
  for (int rung = 0; rung < gaps; ++rung) {
    const float y = -length * (rung + 0.5f) / gaps;
    rungs += fmt::format("M{} {}H{}", -kHalfWidth, y, kHalfWidth);
    // A line this short, drawn with a round pen, shows as a dot.
    for (const float x : {-kHalfWidth, kHalfWidth}) nails += fmt::format("M{} {}h.1", x, y);
  }
  const auto timber = [](const std::string& outline, float width, const char* paint) {
    return Stroke(outline, "#6B3E22", width + 4.5f) + Stroke(outline, paint, width) +
           Placed(Stroke(outline, "#FFE0A890", width / 3), {-1.5f, -1.5f});
  };
  // Clockwise from upright: a top straight above the foot gives 0 degrees, and one straight to the
  // right 90.
  const float degrees = std::atan2(rise.x, -rise.y) * 180 / std::numbers::pi_v<float>;
  // Rails and rungs are one path here, so the see-through shadow is not darker where they cross.
  // Its offset is added outside the turn, so all ladders cast it the same way.
  return Placed(Stroke(rails + rungs, "#2A245628", 11), foot + Vec2{4, 7}, degrees) +
         Placed(timber(rungs, 7, "#E5A95F") + timber(rails, 9, "#CE8A45") + Stroke(nails, "#6B3E22", 3.5f), foot,
                degrees);
}

std::string DrawNumber(int number) {
  std::string halo, ink;
  Vec2 pen = MiddleOf(number) + kNumberOffset;
  for (const char digit : std::to_string(number)) {
    // Halos are gathered apart and go under all the ink, or the halo of one digit would eat into
    // the digit before it.
    halo += Placed(Stroke(kDigits[digit - '0'], "#FFFDF7", 11), pen);
    ink += Placed(Stroke(kDigits[digit - '0'], "#2A2456", 3.8f), pen);
    // The 1 is narrow, so the next digit moves closer.
    pen.x += digit == '1' ? 13.5f : 18;
  }
  return halo + ink;
}

// What a snake should not lie on: above all the ends of the others and of the ladders, and then the ladders' lengths.
std::vector<Vec2> Obstacles(const std::map<int, int>& snakes, const std::map<int, int>& ladders) {
  constexpr int kWeightOfAnEnd = 12;
  constexpr float kPointPitch = 25;
  std::vector<Vec2> points;
  for (const auto* jumps : {&snakes, &ladders}) {
    for (const auto& [from, to] : *jumps) {
      // Each end is listed twelve times, so that lying on one costs as much as lying on twelve
      // points of a ladder. A snake's own ends are among them, but all its candidates touch those.
      for (const int end : {from, to}) points.insert(points.end(), kWeightOfAnEnd, EndOn(end));
    }
  }
  for (const auto& [foot, top] : ladders) {
    const Vec2 rise = EndOn(top) - EndOn(foot);
    for (float up = 0; up < rise.Length(); up += kPointPitch)
      points.push_back(EndOn(foot) + rise * (up / rise.Length()));
  }
  return points;
}

std::string DrawArtwork(int board) {
  constexpr float kMargin = 22;
  // The body reaches 17 units from its spine and the edge 3 more, so a spine that keeps this
  // margin of 22 stays in the picture.
  constexpr Rect kBounds{{kMargin, kMargin}, {kBoardSide - kMargin, kBoardSide - kMargin}};
  const std::map<int, int>& snakes = Constants::listDicSnakeHeadToTailIndex().at(board);
  const std::map<int, int>& ladders = Constants::listDicLadderHeadToTailIndex().at(board);

  std::string tints, timber, bodies, heads, numbers;
  for (const auto& [foot, top] : ladders) {
    tints += DrawTile(foot, "#BDEFC0");
    timber += DrawLadder(EndOn(foot), EndOn(top));
  }
  std::vector<Vec2> obstacles = Obstacles(snakes, ladders);
  // Starting from the board's number gives the first snake of each board another look.
  int look = board;
  for (const auto& [head, tail] : snakes) {
    const Spine spine = WindSnake(EndOn(head), EndOn(tail), obstacles, kBounds);
    // Later snakes keep clear of this one too. The map is sorted, so the snakes are wound in order
    // of their head tiles, and a change of that order changes the picture.
    for (size_t at = 0; at < spine.size(); at += 2) obstacles.push_back(spine[at]);
    tints += DrawTile(head, "#FFC9C4");
    bodies += DrawSnakeBody(spine, look);
    // Advances the look only after body and head have both used it.
    heads += DrawSnakeHead(spine, look++);
  }
  for (int number = 1; number <= kSnakesTiles; ++number) numbers += DrawNumber(number);
  // The layers go from bottom to top: heads lie over all bodies, and numbers stay readable over
  // everything.
  return Document(kBoardSide, tints + timber + bodies + heads + numbers);
}

}  // namespace

std::string SnakesArtworkSprite(int board) { return "SnakesArtwork_" + std::to_string(board); }

void DefineSnakesArtwork(Assets& assets) {
  assets.DefineSprite(kSnakesBoardSprite, DrawTiles);
  for (int board = 0; board < Constants::MAX_TYPE_OF_SL; ++board) {
    // `board` is captured by value, because the function may run after the loop has ended.
    assets.DefineSprite(SnakesArtworkSprite(board), [board] { return DrawArtwork(board); });
  }
}

}  // namespace quillory
