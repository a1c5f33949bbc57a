/*
 * Builds the panel of dots, the two plates, the style badges and the loading banner of Pipquest,
 * and stores them in the fields of the LudoInGameScript it is given. The dots go under the scene,
 * the plates and the banner under the middle container, and the badges on the board. Those
 * containers and both seat arrays must therefore be filled in before the call. Nothing here reacts
 * to play; the scripts reach these nodes later through the stored fields.
 */
#include "scenes/pipquest_parts.h"

#include "ludo/node_controller.h"
#include "ludo/player_script.h"
#include "scenes/board_parts.h"

namespace quillory {
namespace {

constexpr float kDotPitch = 122;
// A linkable dot is shown a tenth larger, and then just fills its place.
constexpr float kDotBox = kDotPitch / 1.1f;
// Depth of the whole group. Each dot's own sprite goes one higher, to 601, so that it lies over
// its glow and its line.
constexpr int kDotsDepth = 600;
constexpr Vec2 kPlateSize{620, 92};

// The lambda copies type, sprite name and color, because it runs after this function has returned,
// when the strings passed in are gone.
Template DotTemplate(DOT_TYPE type, const std::string& sprite, Color bar) {
  return {"Dot", [=](const Node& node) {
            node->SetSize({kDotBox, kDotBox});
            node->Add<TapArea>();
            const auto dot = node->Add<DotScript>();
            dot->dotType = type;
            dot->color = bar;
            dot->imgGlow = AddSprite(node, "DotGlow");
            dot->Line = AddPanel(node, "Line", Surface::White, {}, {kDotBox, 28}, 14);
            dot->rectTransform = dot->Line->node()->Add<Anchor>();
            dot->imgDot = AddSprite(node, sprite);
            dot->imgDot->node()->SetDepth(kDotsDepth + 1);
          }};
}

// Just the board inside the group is hidden, so showing m_Dots_Board is enough to bring up the
// panel and its grid.
void BuildDots(const Node& scene, LudoInGameScript& game) {
  game.dotsPauseGroup = scene->AddChild("DotsGroup", {}, kCanvasSize);
  game.dotsPauseGroup->SetDepth(kDotsDepth);
  game.m_Dots_Board = game.dotsPauseGroup->AddChild("DotsBoard", {}, kCanvasSize);
  game.m_Dots_Board->Hide();
  // The box is taller than the glass, which keeps that clear of the pause button.
  const Node panel = game.m_Dots_Board->AddChild("DotsPanel", {}, {1030, 490});
  game.nodePanelRectTransform = panel->Add<Anchor>();
  game.nodePanelRectTransform->Pin({0.5f, 0}, {0.5f, 0}, {0, 100});
  // Centred in a box 490 high, the glass of 408 leaves 41 units free above and below it.
  AddPanel(panel, "Glass", Surface::Glass, {}, {1030, 408}, 48);

  const auto grid = panel->AddChild("NodeGrid")->Add<Grid>();
  grid->columns = kDotColumns;
  grid->cellSize = {kDotPitch, kDotPitch};
  // All cells are added before the single Reposition, which has to find them there to lay them
  // out.
  for (int index = 0; index < kDotColumns * kDotRows; ++index) grid->node()->AddChild("Node")->Add<NodeScript>();
  grid->Reposition();

  const auto controller = game.m_Dots_Board->Add<NodeController>();
  controller->NodeGrid = grid->node();
  controller->listDots = {DotTemplate(DOT_TYPE::GREEN, "Dot_Green", Color::Hex(0xB8F5CB)),
                          DotTemplate(DOT_TYPE::PURPLE, "Dot_Purple", Color::Hex(0xE0CBFF)),
                          DotTemplate(DOT_TYPE::ORANGE, "Dot_Orange", Color::Hex(0xFFD9B0)),
                          DotTemplate(DOT_TYPE::YELLOW, "Dot_Yellow", Color::Hex(0xFFF0A0))};
}

// Who links which dots, and what they threw. The seats of both layouts share it.
void AddPlate(const Node& parent, SeatColor color, const std::string& dot, Vec2 position,
              std::initializer_list<Ref<Seat>> seats) {
  const Node root =
      AddPanel(parent, std::string(InfoOf(color).title) + "Plate", Surface::Glass, position, kPlateSize, 46)->node();
  const Ref<Sprite> outline = AddPanel(root, "TurnOutline", Surface::Outline, {}, kPlateSize, 40);
  outline->SetColor(InfoOf(color).lightPaint);
  outline->Hide();
  // From left to right, within a half width of 310: badge -295 to -229, name -215 to 11, dot 22 to
  // 74, number 93 to 283. Widening one of them means moving its neighbours.
  AddSprite(root, InfoOf(color).BadgeSprite(), {-262, 0}, {66, 66});
  AddSprite(root, dot, {48, 0}, {52, 52});
  const TextStyle style = kLightText.Sized(40).Aligned(Align::Left).Cuttable();
  const Ref<Label> name = AddLabel(root, "PlayerName", {-102, 0}, {226, 60}, style);
  const Ref<Label> number = AddLabel(root, "DiceNumber", {188, 0}, {190, 70}, style.Sized(54).Colored(kGold));
  for (const Ref<Seat>& seat : seats) {
    // The plate fields belong to PlayerScript, so each seat passed in must be one.
    seat.As<PlayerScript>()->plate = {name, outline->node()};
    seat.As<PlayerScript>()->lbl_diceNumber = number;
  }
}

Ref<Sprite> AddStyleBadge(const Node& board, Vec2 yard) {
  Ref<Sprite> badge = AddSprite(board, "Classic_Mode", yard, {210, 210});
  // The card is a child of the badge, so both hide together, and its depth is one lower so that it
  // stays behind. It shows as a border of 17 units around the 210 of the sprite.
  AddPanel(badge->node(), "Card", Surface::White, {}, {244, 244})->node()->SetDepth(kGlowDepth - 1);
  badge->node()->SetDepth(kGlowDepth);
  badge->Hide();
  return badge;
}

}  // namespace

void BuildPipquestParts(const Node& scene, LudoInGameScript& game, Vec2 red_yard, Vec2 yellow_yard) {
  BuildDots(scene, game);
  const Node middle = game.m_MeddelContainer->node();
  game.pipquestPlates = middle->AddChild("Plates");
  game.pipquestPlates->Hide();
  // Indexes by the value of the color, so arrPlayers must be in the order of SeatColor.
  const auto seat_of = [&](SeatColor color) { return game.arrPlayers[static_cast<int>(color)]; };
  AddPlate(game.pipquestPlates, SeatColor::Blue, "Dot_Purple", {0, -584},
           {seat_of(SeatColor::Blue), game.arrAiPlayers[0]});
  AddPlate(game.pipquestPlates, SeatColor::Green, "Dot_Green", {0, 572},
           {seat_of(SeatColor::Green), game.arrAiPlayers[1]});
  game.spritePlayMode_red = AddStyleBadge(game.MaxLudoBoardArea, red_yard);
  game.spritePlayMode_Yellow = AddStyleBadge(game.MaxLudoBoardArea, yellow_yard);

  const Node banner = game.PipquestLoadingScreen = middle->AddChild("StyleBanner");
  banner->SetLayer(Layer::Foreground);
  banner->Hide();
  const Button slab = AddButton(banner, "Slab", Tone::Purple, {}, {880, 190}, "Classic_Mode");
  // The slab is made as a button for its looks alone; with the tap area off it takes no taps.
  slab.root->Get<TapArea>()->enabled = false;
  slab.icon->node()->SetSize({130, 130});
  slab.icon->node()->SetPosition({-345, 0});
  slab.label->node()->SetSize({660, 150});
  slab.label->node()->SetPosition({70, 0});
  game.sprPipquestLoadingIcon = slab.icon;
  game.lbpipquestLoadingMsg = slab.label;
}

}  // namespace quillory
