/*
 * Builds the parts that the board games share: the table with its dialogs, tiles, tokens, crowns,
 * the seat panels at the corners and the board for playing the computer. The functions add nodes
 * and store them in the fields of the game, seat, tile or token they are given, or return them for
 * the caller to use. Where a layout serves both left and right, a factor of 1 or -1 mirrors its x
 * offsets.
 */
#include "scenes/board_parts.h"

#include "board/ai_board_script.h"
#include "scenes/game_dialogs.h"
#include "scenes/launch.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

constexpr Vec2 kFrameSize{1030, 1046};
constexpr float kFrameLip = 8;    // The frame's lip and shadow hang below the board.
constexpr float kTokenLift = 10;  // Stands a pawn's foot on its cell.
constexpr Vec2 kDieWell{132, 132};
constexpr float kDiceFramesPerSecond = 22;

// The die in its well. The whole of `reach` around it takes the tap.
void AddDice(Seat& seat, Vec2 position, Vec2 reach, float scale) {
  const Node holder = seat.node()->AddChild("DiceHolder", position);
  // Scales the tap reach along with the picture: a reach of 240 at 0.78 is about 187 in the seat's
  // own units.
  holder->SetScale(scale);
  const Ref<Sprite> well = AddPanel(holder, "Highlighter", Surface::White, {}, kDieWell, 30);
  well->SetColor(Color::Hex(0xFFFFFF, 0.1f));
  seat.m_HighLighter = well->node();
  seat.m_Dice = AddSprite(holder, "Dice_1")->node();
  seat.m_Dice->SetName("Dice");
  seat.m_Dice->Add<SpriteAnimation>("Dice_Animation_", kDiceFramesPerSecond);
  seat.m_Button = holder->AddChild("RollButton", {}, reach);
  seat.m_Button->Add<TapArea>();
  seat.soundManager = SharedSoundManager();
}

Node AddArrow(const Node& parent, Vec2 position) {
  const Node arrow = AddSprite(parent, "TurnArrow", position)->node();
  arrow->SetDepth(kCrownDepth);
  return arrow;
}

}  // namespace

// Returns the container of the board, to which a game can add its own parts, such as the computer
// board. The sky, the pause button and the two screens hang from the scene itself, so they do not
// move with that container.
Node BuildGameTable(const Node& scene, BoardGame& game, const std::string& board_sprite, int columns) {
  AddLaunch(scene);
  const Node sky = scene->AddChild("Sky");
  sky->SetDepth(kBackdropDepth);
  AddBackdrop(sky);

  const Node middle = scene->AddChild("MiddleContainer", {}, kCanvasSize);
  game.m_MeddelContainer = middle->Add<Stretch>();
  game.MaxLudoBoardArea = middle->AddChild("Board", {}, {kBoardArea, kBoardArea});
  // The frame is 16 taller than it is wide. Moved down by 8 it reaches 515 above the middle and to
  // each side, but 531 below, so the extra shows only under the board.
  AddPanel(game.MaxLudoBoardArea, "Frame", Surface::Paper, {0, -kFrameLip}, kFrameSize, 40);
  game.LudoBoard = AddSprite(game.MaxLudoBoardArea, board_sprite);
  game.LudoBoard->node()->SetDepth(kBoardDepth);
  game.table = game.MaxLudoBoardArea->AddChild("Cells")->Add<Grid>();
  game.table->columns = columns;

  game.soundManager = SharedSoundManager();
  game.m_PauseButton = AddIconButton(scene, "PauseButton", Tone::Slate, "Icon_Pause", {462, 884}, 100).root;
  game.pauseScreenScript = BuildPauseScreen(scene);
  game.podiumScreen = BuildPodiumScreen(scene);
  return middle;
}

void BuildTile(BoardTile& tile) {
  tile.sprite = AddPanel(tile.node(), "Background", Surface::White, {}, {1, 1}, 12);
  tile.sprite->node()->SetDepth(kCellDepth);
  tile.m_Glow = tile.node()->AddChild("Glow", {}, {80, 80})->Add<Sprite>();
  tile.m_Glow->node()->SetDepth(kGlowDepth);
  tile.m_Glow->Hide();
  // The tokens get a parent of their own, apart from the background and the glow.
  tile.tr_ParentOfGotus = tile.node()->AddChild("Tokens");
}

// The ring and the picture hang from one body, so that moving or scaling it takes both along and
// leaves the token's own node in place. The tap area sits on the picture and is raised with it.
void BuildToken(Token& token) {
  token.body = token.node()->AddChild("Body");
  token.ringSprite = AddSprite(token.body, "GotuRing");
  token.ringSprite->SetColor(kInk);
  token.gotu = token.body->AddChild("Picture", {0, kTokenLift})->Add<Sprite>();
  token.boxCollider = token.gotu->node()->Add<TapArea>();
}

Node AddCrown(const Node& parent, Vec2 position, float scale) {
  const Node crown = parent->AddChild("Crown", position);
  crown->SetScale(scale);
  crown->SetDepth(kCrownDepth);
  // A sprite in spite of its name, and given no picture here; the crown starts hidden.
  crown->AddChild("lbl_WinnerPos")->Add<Sprite>();
  crown->Hide();
  return crown;
}

Vec2 SeatPanelPosition(SeatColor corner) {
  // The signs go clockwise from the bottom left, in the order of PerColor: the second entry gives
  // {-295, 630}, the upper left.
  return PerColor<Vec2>{{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}}}[corner] * Vec2{295, 630};
}

SeatPanel BuildSeatPanel(Seat& seat) {
  const Node root = seat.node();
  // The side is read from where the seat stands, so its node must be placed before this call. A
  // seat on the left gets 1, one on the right -1, and an x of exactly 0 counts as right.
  const float inwards = root->position().x < 0 ? 1 : -1;
  AddPanel(root, "Glass", Surface::Glass, {}, kSeatPanelSize, 44)->node()->SetDepth(kPanelDepth);
  seat.turnOutline = AddPanel(root, "TurnOutline", Surface::Outline, {}, kSeatPanelSize + Vec2{24, 24}, 54);
  seat.turnOutline->node()->SetDepth(kPanelDepth);
  seat.turnOutline->Hide();

  // The badge goes to the outer end and the die to the inner one. On the left, the badge is at
  // -148 and the die at 140; on the right, both signs flip.
  SeatPanel panel{.inwards = inwards, .badge = {-148 * inwards, 0}};
  seat.m_Gotu = AddSprite(root, "BlueHud", panel.badge, {104, 104});
  seat.m_Gotu->node()->SetDepth(-2);
  panel.name = AddLabel(root, "PlayerName", {-8 * inwards, 0}, {156, 100}, kLightText.Sized(36).Wrapped().Cuttable());
  AddDice(seat, {140 * inwards, 0}, {170, 170}, 1);

  // The arrow points left and swings left; half a turn makes it serve the panels on the right.
  const Node arrow_holder = root->AddChild("ArrowHolder");
  arrow_holder->SetRotation(inwards > 0 ? 0 : 180);
  // Turning the holder carries the arrow across as well: it lies at 300 for a left panel and at
  // -300 for a right one, on the inner side both times.
  seat.m_Arrow = AddArrow(arrow_holder, {300, 0});
  return panel;
}

void BuildComputerBoard(const Node& middle, BoardGame& game, const std::function<Ref<Seat>(const Node&)>& add_seat,
                        int computers) {
  constexpr float kHalf = 138;  // From the middle to each side's middle, as the turn marker slides.
  const Node board = game.m_AI_Board = middle->AddChild("ComputerBoard", {0, -760});
  board->SetScale(1.5f);
  AddPanel(board, "Glass", Surface::Glass, {0, 7}, {572, 196}, 38);
  const Ref<Sprite> marker = AddPanel(board, "ActiveUser", Surface::Outline, {-kHalf, 7}, {276, 176}, 28);
  marker->SetColor(kGold);

  const auto captions = board->Add<AIBoardScript>();
  // Index 0 is the person, on the left; 1 up to `computers` are the opponents, who all share one
  // place on the right. The seats join arrAiPlayers in that order.
  for (int index = 0; index <= computers; ++index) {
    const float side = index == 0 ? -1 : 1;
    const Ref<Seat> seat = add_seat(board->AddChild(side < 0 ? "HumanSeat" : "ComputerSeat", {kHalf * side, 7}));
    // One marker serves all the seats, and starts on the person's side.
    seat->ActiveUser = marker->node();
    seat->m_Gotu = AddSprite(seat->node(), "BlueHud", {62 * side, 20}, {92, 92});
    if (side > 0 && computers > 1) {  // Their badges huddle where the one would be.
      const Node badge = seat->m_Gotu->node();
      // Spreads the badges evenly on a circle of radius 28. With two computers the turns are 180
      // and 360 degrees, so one sits below the centre and one above, 56 apart; shrunk to about 53
      // they just clear each other.
      badge->SetPosition(badge->position() + Vec2{0, 28}.Rotated(360.f * index / computers));
      badge->SetScale(0.58f);
    }
    AddDice(*seat, {-58 * side, 20}, {240, 240}, 0.78f);
    // The seat gets the plain holder; only the picture inside it is turned and shrunk.
    seat->m_Arrow = seat->node()->AddChild("Arrow", {-58 * side, 132});
    const Node picture = AddArrow(seat->m_Arrow, {});
    picture->SetRotation(90);
    picture->SetScale(0.7f);
    // A reference, so that the new label lands in `captions`. The first computer's seat makes the
    // caption, and later ones find it set and add no second one on top.
    Ref<Label>& caption = side < 0 ? captions->lbl_You : captions->lbl_Computer;
    if (!caption) caption = AddLabel(seat->node(), "Caption", {0, -56}, {240, 44}, kLightText.Sized(30));
    game.arrAiPlayers.push_back(seat);
  }
}

}  // namespace quillory
