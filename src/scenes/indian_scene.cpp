#include "scenes/indian_scene.h"

#include <algorithm>

#include "base/settings.h"
#include "indian/indian_board.h"
#include "indian/indian_gotu_script.h"
#include "indian/indian_ludo_in_game_script.h"
#include "indian/indian_player_script.h"
#include "scenes/board_parts.h"

namespace quillory {
namespace {

// These agree with the pictures of tools/art/indian.py.
constexpr float kTilesSide = 780;
constexpr float kTrayDistance = 451;  // From the middle of the board.
constexpr Vec2 kTraySize{772, 100};
constexpr float kSlotPitch = 90;
constexpr float kTrayWing = 282;  // From a tray's middle to its name on one side, and to its markers on the other.
constexpr float kMarkerPitch = 43;

constexpr int kTokens = 4;
constexpr float kTokenScale = 1.5f;
constexpr Vec2 kHighlightSize{150, 150};

void BuildIndianTile(const Node& node) {
  IndianLudoTileScript& tile = *node->Add<IndianLudoTileScript>();
  BuildTile(tile);
  tile.sprite->SetSprite("IndianTile");
  tile.m_Glow->node()->SetScale(2.2f);
  tile.tr_ParentOfGotus->SetScale(kTokenScale);
  tile.tr_ParentOfGotus->SetPosition({0, -8});
  tile.crowdSpread = {1.5f, 1.8f};
  tile.m_Arrow = AddSprite(node, "IndianTurnIn")->node();
  tile.m_Arrow->SetDepth(kBoardDepth + 1);
}

// Red's tray lies along the top, and the others follow clockwise. What stands in a tray stays upright.
std::pair<Seat::Place, IndianPlayerScript::Tray> AddTray(const Node& board, SeatColor color) {
  const float turn = 90.f * (static_cast<int>(SeatColor::Red) - static_cast<int>(color));
  const Node root = board->AddChild(std::string(InfoOf(color).title) + "Tray", Vec2{0, kTrayDistance}.Rotated(turn));
  root->SetDepth(kGlowDepth);
  const auto along = [turn](float distance) { return Vec2{distance, 0}.Rotated(turn); };
  const bool stands_on_end = color == SeatColor::Blue || color == SeatColor::Green;

  Seat::Place place;
  IndianPlayerScript::Tray tray;
  const Vec2 extent = stands_on_end ? Vec2{kTraySize.y, kTraySize.x} : kTraySize;
  tray.light = AddPanel(root, "Light", Surface::Outline, {}, extent + Vec2{14, 14}, 40)->node();
  tray.light->Hide();
  for (int index = 0; index < kTokens; ++index) {
    const float from_middle = index - (kTokens - 1) / 2.f;
    place.arrGotuPos.push_back(root->AddChild("Slot", along(from_middle * kSlotPitch) + Vec2{0, -9}));
    const Ref<Sprite> marker = AddSprite(root, "IndianMarker", along(kTrayWing + from_middle * kMarkerPitch));
    marker->SetColor(InfoOf(color).lightPaint);
    marker->node()->SetScale(0.86f);
    tray.arrFhinishedPoints.push_back(marker);
  }
  place.m_Crown = AddCrown(root, {}, 0.52f);
  const TextStyle style = kLightText.Sized(34).Colored(color == SeatColor::Yellow ? kInk : kWhite).Cuttable();
  place.lbl_PlayerName = AddLabel(root, "TrayName", along(-kTrayWing), {172, 70}, style);
  place.lbl_PlayerName->node()->SetRotation(stands_on_end ? turn : 0);
  place.lbl_PlayerName->Hide();
  return {place, tray};
}

void BuildFriendSeat(IndianPlayerScript& seat, SeatColor color) {
  const SeatPanel panel = BuildSeatPanel(seat);
  seat.lbl_PanelName = panel.name;

  // The highlight comes and goes, so the die's well is a piece of its own.
  const Node die = seat.m_Dice->parent();
  const Ref<Sprite> well = AddPanel(die, "Well", Surface::White, {}, seat.m_HighLighter->size(), 30);
  well->SetColor(seat.m_HighLighter->color());
  well->node()->SetDepth(kPanelDepth + 1);

  // The arrow, which points left when unturned, points at the die along the line of its swing.
  constexpr PerColor<float> kTurns{{{0, 90, 180, 270}}};
  constexpr PerColor<float> kDistances{{{166, 134, 166, 134}}};
  seat.m_Arrow->SetParent(seat.node());
  seat.m_Arrow->SetRotation(kTurns[color]);
  seat.m_Arrow->SetPosition(die->position() + Vec2{kDistances[color], 0}.Rotated(kTurns[color]));
}

// One seat for each colour that has been chosen. The computers share their half, and its die.
int ComputerCount() { return std::clamp(static_cast<int>(Settings::get().arrOfPlayers.size()) - 1, 1, 3); }

void BuildSeats(const Node& middle, IndianLudoInGameScript& game) {
  PerColor<Seat::Place> places;
  PerColor<IndianPlayerScript::Tray> trays;
  for (SeatColor color : kSeatColors) std::tie(places[color], trays[color]) = AddTray(game.MaxLudoBoardArea, color);
  const auto add_seat = [&](const Node& node) {
    const auto seat = node->Add<IndianPlayerScript>();
    seat->places = places;
    seat->trays = trays;
    seat->prfb_LudoGotu = TokenTemplate<IndianGotuScript>();
    return seat;
  };

  for (SeatColor color : kSeatColors) {
    const auto seat = add_seat(middle->AddChild(InfoOf(color).key, SeatPanelPosition(color)));
    BuildFriendSeat(*seat, color);
    game.arrPlayers.push_back(seat);
  }
  BuildComputerBoard(middle, game, add_seat, ComputerCount());
  for (const Ref<Seat>& seat : middle->GetAllInChildren<Seat>()) seat->m_HighLighter->SetSize(kHighlightSize);
}

}  // namespace

void BuildIndianScene(const Node& scene) {
  IndianLudoInGameScript& game = *scene->Add<IndianLudoInGameScript>();
  const Node middle = BuildGameTable(scene, game, "IndianBoard", kIndianColumns);
  game.MaxLudoBoardArea->SetSize({kTilesSide, kTilesSide});
  AddSprite(game.MaxLudoBoardArea, "IndianCloth");
  game.prfb_ChessPiece = {"Cell", BuildIndianTile};
  BuildSeats(middle, game);
}

}  // namespace quillory
