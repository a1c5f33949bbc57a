/*
 * Puts together the scene of Snakes and Ladders from the parts that board games share, then adapts
 * them. BuildGameTable comes first, since the rest hangs from the node it returns or from the
 * board. One start slot is then made and handed to every seat, both the four round the table and
 * those of the game against the computer. Both kinds of seat go through AddSeat and SetPlace, so
 * they have the same tokens, crown and ending.
 */
#include "scenes/snakes_scene.h"

#include "scenes/board_parts.h"
#include "scenes/snakes_artwork.h"
#include "snakes/sl_entry_point_script.h"
#include "snakes/sl_gotu_script.h"
#include "snakes/sl_manage_bg_script.h"
#include "snakes/sl_player_script.h"
#include "snakes/sl_tile_script.h"
#include "snakes/snakes_and_ladder_game_script.h"
#include "snakes/snakes_board.h"

namespace quillory {
namespace {

// The start area lies under tile 1, and what the other games have there moves down to make room.
constexpr Vec2 kStartAreaPosition{-375, -604};
constexpr Vec2 kStartSlotOffset{-42, -10};
constexpr Vec2 kLowerPanelShift{0, -148};
constexpr Vec2 kComputerBoardShift{0, -96};

// Builds one tile when the game makes its cells from the template. Tokens are moved to the point
// where the artwork ends its snakes and ladders, so the two must share kStandingPoint.
void BuildSnakesTile(const Node& node) {
  const auto tile = node->Add<SL_TileScript>();
  BuildTile(*tile);
  tile->tr_ParentOfGotus->SetPosition(kStandingPoint);
}

void AddScenery(const Node& scene, const BoardGame& game) {
  const auto scenery = scene->Add<SL_ManageBGScript>();
  scenery->textureBg = scene->Find("Sky")->GetInChildren<Sprite>();
  scenery->arrTextureBg = {"Backdrop_Hills", "Backdrop_Jungle"};
  const Button button =
      AddIconButton(scene, "BackgroundButton", Tone::Slate, SL_ManageBGScript::arrBgName[0], {-462, 884}, 100);
  button.icon->node()->SetSize({72, 72});
  scenery->m_ChanegBgButton = button.root;
  scenery->BgIcon = button.icon;
  for (int board = 0; board < Constants::MAX_TYPE_OF_SL; ++board) {
    // Index and picture must belong to the same board, as the sprite's name is made from the
    // index. The pictures are children of the board and so keep their place on the tiles.
    scenery->arrSet[board] = AddSprite(game.LudoBoard->node(), SnakesArtworkSprite(board))->node();
  }
}

Node AddStartSlot(const Node& middle) {
  // The slot is a child of the start area, so its offset counts from there and it moves along with
  // it.
  const Node slot = AddSprite(middle, "StartArea", kStartAreaPosition)->node()->AddChild("StartSlot", kStartSlotOffset);
  slot->Add<SL_EntryPointScript>();
  return slot;
}

Ref<Label> AddTileNumber(const Node& parent, Vec2 position, float scale) {
  // Everything shrinks by `scale`: at 0.7 the pill is 72.8 x 35. The corner radius is half the
  // height, which keeps the ends round at any scale.
  const Ref<Sprite> pill = AddPanel(parent, "TileNumber", Surface::White, position, Vec2{104, 50} * scale, 25 * scale);
  pill->SetColor(kGold);
  return AddLabel(pill->node(), "Number", {}, Vec2{88, 50} * scale, kInkText.Sized(38 * scale), "0");
}

// Gives the seat the same place in every colour. Its crown takes the place of the die, which it no longer needs.
void SetPlace(SL_PlayerScript& seat, const Ref<Label>& name, const Node& start_slot) {
  // The crown hangs from the die's parent, so the seat must have its die before SetPlace is
  // called.
  const Node crown = AddCrown(seat.m_Dice->parent(), {-16, 0}, 0.5f);
  seat.lbl_Rank = AddLabel(crown, "Ending", {126, -46}, {64, 64}, kLightText.Sized(52).Colored(kGold));
  seat.places.values.fill({.lbl_PlayerName = name, .arrGotuPos = {start_slot}, .m_Crown = crown});
}

// Also handed to BuildComputerBoard, so that the computer game's seats are of this type and have
// this game's tokens.
Ref<SL_PlayerScript> AddSeat(const Node& node) {
  const auto seat = node->Add<SL_PlayerScript>();
  seat->prfb_LudoGotu = TokenTemplate<SL_GotuScript>();
  return seat;
}

void BuildFourSeats(const Node& middle, BoardGame& game, const Node& start_slot) {
  for (SeatColor color : kSeatColors) {
    const Vec2 usual = SeatPanelPosition(color);
    // Only the seats in the lower half move, to make room for the start area: a panel at y = -700
    // would go to -848.
    const auto seat = AddSeat(middle->AddChild(InfoOf(color).key, usual.y < 0 ? usual + kLowerPanelShift : usual));
    const Ref<Label> name = BuildSeatPanel(*seat).name;
    // Kept before the name is moved, since both the name and the number are placed from it, 34
    // units up and 34 down.
    const Vec2 between = name->node()->position();
    name->node()->SetPosition(between + Vec2{0, 34});
    name->node()->SetSize({name->node()->size().x, 76});
    seat->lbl_Pos = AddTileNumber(seat->node(), between + Vec2{0, -34}, 1);
    SetPlace(*seat, name, start_slot);
    // The players are listed in the order of kSeatColors.
    game.arrPlayers.push_back(seat);
  }
}

void BuildComputerSeats(const Node& middle, BoardGame& game, const Node& start_slot) {
  // Fills game.arrAiPlayers, so it must come before the loop. Its seats come from AddSeat, which
  // is why the cast to SL_PlayerScript holds.
  BuildComputerBoard(middle, game, AddSeat);
  game.m_AI_Board->SetPosition(game.m_AI_Board->position() + kComputerBoardShift);
  for (const Ref<Seat>& each : game.arrAiPlayers) {
    SL_PlayerScript& seat = *each.As<SL_PlayerScript>();
    // The line under the pictures holds the name under the badge and the tile's number under the die.
    const Node caption = seat.node()->Find("Caption");
    // The caption moves sideways only, and the tile's number is set at the same height.
    const float line = caption->position().y;
    caption->SetPosition({seat.m_Gotu->node()->position().x, line});
    caption->SetSize({124, caption->size().y});
    caption->Get<Label>()->SetStyle(kLightText.Sized(25));
    seat.lbl_Pos = AddTileNumber(seat.node(), {seat.m_Dice->parent()->position().x, line}, 0.7f);
    SetPlace(seat, caption->Get<Label>(), start_slot);
  }
}

}  // namespace

void BuildSnakesScene(const Node& scene) {
  SnakesAndLadderGameScript& game = *scene->Add<SnakesAndLadderGameScript>();
  const Node middle = BuildGameTable(scene, game, kSnakesBoardSprite, kSnakesColumns);
  game.prfb_ChessPiece = {"Cell", BuildSnakesTile};
  AddScenery(scene, game);

  const Node start_slot = AddStartSlot(middle);
  BuildFourSeats(middle, game, start_slot);
  BuildComputerSeats(middle, game, start_slot);
}

}  // namespace quillory
