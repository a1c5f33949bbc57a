/*
 * Adds small groups of nodes under a parent and returns the part that a caller may still want to
 * move, recolour or show. The pieces build on one another: a choice card contains a highlight and
 * a tick, and a tick contains a round icon. They keep no state of their own, and the constants
 * below hold the measures that must agree between them.
 */
#include "scenes/menu_pieces.h"

#include "base/captions.h"
#include "menus/loading_screen_script.h"

namespace quillory {
namespace {

// Used for the card, the highlight and its rim alike; with different corners, one would show past
// another.
constexpr float kCardCorner = 32;
constexpr float kTitleY = 840;

}  // namespace

Ref<Label> AddCaption(const Node& parent, const std::string& term, Vec2 position, Vec2 size, const TextStyle& style) {
  const Ref<Label> label = AddLabel(parent, "Caption", position, size, style);
  Localize(label, term);
  return label;
}

// The icon is a child of the disc and 0.6 of its side, so a disc of 60 carries an icon of 36 and
// both move together.
Node AddRoundIcon(const Node& parent, const std::string& icon, Color color, Vec2 position, float side) {
  const Ref<Sprite> disc = AddSprite(parent, "Disc", position, {side, side});
  disc->SetColor(color);
  AddSprite(disc->node(), icon, {}, Vec2{side, side} * 0.6f);
  return disc->node();
}

// The scale applies to the picture's native size, so its proportions stay: 0.5 halves both width
// and height.
Ref<Sprite> AddPawn(const Node& parent, SeatColor color, Vec2 position, float scale) {
  const Ref<Sprite> pawn = AddSprite(parent, InfoOf(color).TokenSprite(), position);
  pawn->node()->SetSize(pawn->NativeSize() * scale);
  return pawn;
}

// The rim is 10 wider than the green disc, which leaves a border of 5 all round. `side` is thus
// the inner size: 60 takes up 70.
Node AddTick(const Node& parent, Vec2 position, float side) {
  const Node rim = AddSprite(parent, "Disc", position, {side + 10, side + 10})->node();
  AddRoundIcon(rim, "Icon_Check", InfoOf(SeatColor::Green).paint, {}, side);
  return rim;
}

Node AddHighlight(const Node& parent, Vec2 size) {
  const Ref<Sprite> face = AddPanel(parent, "Mark", Surface::White, {}, size, kCardCorner);
  face->SetColor(Color::Hex(0xFFEDB0));
  AddPanel(face->node(), "Rim", Surface::Outline, {}, size, kCardCorner)->SetColor(Color::Hex(0xFFAE1F));
  face->Hide();
  return face->node();
}

Choice AddChoice(const Node& parent, std::string name, Vec2 position, Vec2 size) {
  constexpr float kTravel = 5;
  const Node card = AddPanel(parent, std::move(name), Surface::Field, position, size, kCardCorner)->node();
  MakeButton(card, card, kTravel);
  const Node mark = AddHighlight(card, size);
  // The tick straddles the top right corner. On a card of 300 by 200 its centre is at (130, 80),
  // and with its rim it is 62 across, so it sticks out by 11 on both sides.
  AddTick(mark, size * 0.5f - Vec2{20, 20}, 52);
  return {card, mark};
}

Ref<Label> AddScreenTitle(const Node& screen) {
  return AddLabel(screen, "Title", {0, kTitleY}, {700, 130}, kTitleText.Wrapped());
}

Node AddBackButton(const Node& screen) {
  return AddIconButton(screen, "BackButton", Tone::Slate, "Icon_Back", {-436, kTitleY}).root;
}

Ref<Grid> AddScrollingGrid(const Ref<ScrollView>& view, int columns, Vec2 cell_size, Vec2 spacing) {
  const Ref<Grid> grid = view->content()->AddChild("Grid")->Add<Grid>();
  grid->columns = columns;
  grid->cellSize = cell_size;
  grid->spacing = spacing;
  grid->hangsFromOrigin = true;
  return grid;
}

Node BuildLoadingScreen(const Node& scene) {
  const Node root = AddScreen(scene, "LoadingScreen", Layer::Popup);
  AddLogo(root, {0, 200});
  root->Add<LoadingScreenScript>()->lbl_Loading = AddLabel(root, "Loading", {0, -240}, {900, 120}, kTitleText);
  return root;
}

}  // namespace quillory
