/*
 * Puts together the Ludo scene for play on one device, against a computer and online. The shared
 * game table comes first, since it supplies the board, sounds and result screen that later steps
 * read. Next come the emoji picker, which the corner seats share, and the seats themselves, each
 * given the yards and lights of all four colours. The online parts are built along with the rest,
 * and many start out hidden, so the scene serves every mode without being rebuilt.
 */
#include "scenes/ludo_scene.h"

#include "base/script_localization.h"
#include "ludo/gotu_script.h"
#include "ludo/ludo_board.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "scenes/board_parts.h"
#include "scenes/emoji_picker.h"
#include "scenes/game_dialogs.h"
#include "scenes/menu_pieces.h"
#include "scenes/online_lobby.h"
#include "scenes/online_match.h"
#include "scenes/pipquest_parts.h"

namespace quillory {
namespace {

constexpr float kYardSide = 396;
constexpr float kYardDistance = 297;  // From the middle of the board, along each axis.
constexpr float kSlotDistance = 58;
constexpr int kEmojiDepth = 500;
constexpr int kLives = 3;

// Each step in SeatColor's numbering is a quarter turn clockwise from the bottom left: value 0
// gives (-297, -297) and value 1 gives (-297, 297). Reordering the enum would therefore move the
// yards.
Vec2 YardPosition(SeatColor color) {
  return Vec2{-kYardDistance, -kYardDistance}.Rotated(-90.f * static_cast<int>(color));
}

// The yard's slots and crown, and the name that it shows when its seat has no panel of its own.
Seat::Place AddYard(const Node& board, SeatColor color) {
  const Node yard = board->AddChild(std::string(InfoOf(color).title) + "Yard", YardPosition(color));
  yard->SetDepth(kGlowDepth);
  Seat::Place place;
  // The order fixes the index of each slot in `arrGotuPos`: top left, top right, bottom left,
  // bottom right.
  for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    place.arrGotuPos.push_back(yard->AddChild("Slot", corner * kSlotDistance));
  }
  place.m_Crown = AddCrown(yard, {}, 1.15f);
  const TextStyle style = kLightText.Sized(36).Cuttable();
  // The name lies towards the board's outer edge, above the slots in an upper yard and below them
  // in a lower one. Its box reaches 163 + 25 = 188 from the yard's middle, within the half side of
  // 198.
  place.lbl_PlayerName = AddLabel(yard, "YardName", {0, yard->position().y > 0 ? 163.f : -163.f}, {200, 50}, style);
  // As a child of the label, the tag is shown and hidden together with the name.
  const Node tag = AddPanel(place.lbl_PlayerName->node(), "Tag", Surface::White, {}, {236, 52}, 26)->node();
  tag->SetColor(kInk);
  tag->SetDepth(kGlowDepth - 1);
  place.lbl_PlayerName->Hide();
  return place;
}

// It is part of the picture, so online it turns with the colours.
Node AddYardLight(const Node& picture, SeatColor color) {
  const Node light =
      AddPanel(picture, "YardLight", Surface::Outline, YardPosition(color), Vec2{1, 1} * (kYardSide - 22), 34)->node();
  light->Hide();
  return light;
}

constexpr float kTimerRingSide = 146;
constexpr float kTimerDiscSide = 152;  // The white disc behind the ring, which reaches further.
constexpr float kNameGap = 8;          // Between the disc and the name's box.

// The ring goes around the badge, over the inner end of the name's box as it is offline. A long name is shrunk or cut
// to its box, which therefore ends short of the ring.
void KeepNameClearOfTimer(const SeatPanel& panel) {
  // Only the end of the box next to the ring moves, and the far end keeps its place. Say `inwards`
  // is 1, the badge is at -150 and the box is 240 wide around 20: the near end becomes -150 + 76 +
  // 8 = -66, the far end stays at 140, and the box is now 206 wide around 37.
  const Node name = panel.name->node();
  const float ring_side = panel.badge.x + panel.inwards * (kTimerDiscSide / 2 + kNameGap);
  const float far_side = name->position().x + panel.inwards * name->size().x / 2;
  name->SetPosition({(ring_side + far_side) / 2, name->position().y});
  // When `inwards` is -1 the far end has the smaller x, so the difference is negative before
  // `abs`.
  name->SetSize({std::abs(far_side - ring_side), name->size().y});
}

void AddTimer(PlayerScript& seat, const SeatPanel& panel) {
  const Node root = seat.node();
  seat.spr_TimerBg = AddSprite(root, "TimerRing", panel.badge, {kTimerRingSide, kTimerRingSide});
  // At -4 the disc also lies behind the avatar's disc, which is at -3.
  AddSprite(seat.spr_TimerBg->node(), "Disc", {}, {kTimerDiscSide, kTimerDiscSide})->node()->SetDepth(-4);
  seat.m_WaitnigTimer = AddSprite(root, "Disc", panel.badge + Vec2{-44 * panel.inwards, 52}, {56, 56})->node();
  seat.m_WaitnigTimer->SetColor(kPurple);
  AddSprite(seat.m_WaitnigTimer, "Icon_Clock", {}, {44, 44});

  // The banner goes on the outer side of the panel, above an upper seat and below a lower one,
  // away from the board. The wrapping node carries the position and depth, so the pill itself
  // rests at zero.
  const Node banner = root->AddChild("TimeOutBanner", {95 * panel.inwards, root->position().y > 0 ? 132.f : -132.f});
  banner->SetDepth(kEmojiDepth);
  seat.m_TimeOutBg = AddPanel(banner, "Pill", Surface::White, {}, {250, 68}, 34)->node();
  seat.m_TimeOutBg->SetColor(InfoOf(SeatColor::Red).paint);
  AddLabel(seat.m_TimeOutBg, "Text", {}, {220, 58}, kLightText.Sized(38), ScriptLocalization::Get("Time out"));

  seat.m_Life_Container = root->AddChild("Lives", panel.name->node()->position() + Vec2{0, -55});
  for (int life = 0; life < kLives; ++life) {
    seat.arrPlayerLife.push_back(AddSprite(seat.m_Life_Container, "Color-Red", {(life - 1) * 40.f, 0}));
  }
}

void AddEmoji(PlayerScript& seat, const SeatPanel& panel, const Ref<EmojiScreenScript>& picker) {
  const float outwards = seat.node()->position().y > 0 ? 1 : -1;
  const Button button = AddIconButton(seat.node(), "EmojiButton", Tone::Slate, "Emoji_happy",
                                      {-168 * panel.inwards, 162 * outwards}, 104);
  button.icon->node()->SetSize({76, 76});
  seat.m_EmojiButton = button.root;
  seat.m_EmojiiCon = button.icon;
  seat.emojiScreenScript = picker;
  seat.m_EmojiRotationContainer = picker->node();
  // The start point is a sibling of the seat, so it remains when the seat is hidden. It therefore
  // adds the seat's position to the badge's, which is relative to the seat.
  seat.m_EmojiStartPoint = seat.node()->parent()->AddChild("EmojiStart", seat.node()->position() + panel.badge);
  // The sprite has no picture yet; whoever makes an emoji from this template has to set one. The
  // depth lifts it above the tokens.
  seat.prfb_Emoji = {"Emoji", [](const Node& emoji) {
                       emoji->Add<Sprite>();
                       emoji->SetDepth(kEmojiDepth);
                     }};
}

void AddOnlineParts(PlayerScript& seat, const SeatPanel& panel, const Ref<EmojiScreenScript>& picker) {
  const Node root = seat.node();
  seat.AvatarParent = AddSprite(root, "Disc", panel.badge, {74, 74})->node();
  // The disc comes to about 120 across, which fits inside the ring of 146.
  seat.AvatarParent->SetScale(1.62f);
  seat.AvatarParent->SetDepth(-3);
  // This must come before the own mark and the lives, which take their places from the name's
  // final position, and the mark its width too.
  KeepNameClearOfTimer(panel);
  const Node name = panel.name->node();
  seat.m_myQuillory = AddLabel(root, "OwnMark", name->position() + Vec2{0, 58}, {name->size().x, 34},
                               kLightText.Sized(26).Colored(kGold), ScriptLocalization::Get("You"))
                          ->node();
  seat.m_LowWifiContainer =
      BuildConnectionDot(root, {-62 * panel.inwards, root->position().y > 0 ? 158.f : -158.f})->node();
  AddTimer(seat, panel);
  AddEmoji(seat, panel, picker);

  // Beside the seat's object, which is hidden when its player has left.
  seat.m_RemovedMsgBg =
      AddPanel(root->parent(), "LeftMessage", Surface::Glass, root->position(), kSeatPanelSize, 44)->node();
  AddSprite(seat.m_RemovedMsgBg, "Icon_Door", panel.badge, {72, 72})->SetColor(kLilac);
  AddLabel(seat.m_RemovedMsgBg, "Text", {56 * panel.inwards, 0}, {290, 140},
           kLightText.Sized(34).Colored(kLilac).Wrapped().Cuttable());

  for (const Node& part : {seat.AvatarParent, seat.m_myQuillory, seat.spr_TimerBg->node(), seat.m_WaitnigTimer,
                           seat.m_TimeOutBg, seat.m_Life_Container, seat.m_EmojiButton, seat.m_RemovedMsgBg}) {
    part->Hide();
  }
}

void BuildSeats(const Node& middle, LudoInGameScript& game, const Ref<EmojiScreenScript>& picker) {
  PerColor<Seat::Place> yards;
  PerColor<Node> lights;
  // Yards and lights for all the colours have to exist before the first seat, because `add_seat`
  // gives every seat the full set. The lights hang from the picture, the yards from the area
  // around it.
  for (SeatColor color : kSeatColors) {
    yards[color] = AddYard(game.MaxLudoBoardArea, color);
    lights[color] = AddYardLight(game.m_LudoBoardArea, color);
  }
  const auto add_seat = [&](const Node& node) {
    const auto seat = node->Add<PlayerScript>();
    seat->places = yards;
    seat->m_Color_BG = lights;
    seat->prfb_LudoGotu = TokenTemplate<GotuScript>();
    return seat;
  };

  // Both containers lie at the middle's origin, so a seat's position is the same as if it were a
  // direct child of `middle`. The online parts rely on this when they take the sign of its y for
  // the upper or lower half.
  game.m_TopContainer = middle->AddChild("TopContainer");
  game.m_BottomContainer = middle->AddChild("BottomContainer");
  for (SeatColor color : kSeatColors) {
    const Vec2 position = SeatPanelPosition(color);
    const auto seat = add_seat(
        (position.y > 0 ? game.m_TopContainer : game.m_BottomContainer)->AddChild(InfoOf(color).key, position));
    const SeatPanel panel = BuildSeatPanel(*seat);
    panel.name->node()->SetSize({panel.name->node()->size().x, 76});
    // Only this seat's set is changed, and only for its own colour. `yards` keeps the labels in
    // the yards, which the seats made by BuildComputerBoard below then receive.
    seat->places[color].lbl_PlayerName = panel.name;
    AddOnlineParts(*seat, panel, picker);
    game.arrPlayers.push_back(seat);
  }
  BuildComputerBoard(middle, game, add_seat);
}

void BuildOnlineScreens(const Node& scene, LudoInGameScript& game) {
  game.m_InfoButton = AddIconButton(scene, "InfoButton", Tone::Slate, "Icon_Info", {-462, 884}, 100).root;
  game.m_InfoButton->Hide();
  game.showInfoScreen = BuildInfoPanel(scene, game.soundManager);
  game.onLineContainerScript = BuildLobby(scene, game.soundManager);
  game.m_LoadingScreen = BuildLoadingScreen(scene);
  // The online result screen shares the rate-us prompt of the ordinary one, so `podiumScreen` must
  // already be set.
  game.onlinePodiumScreen = BuildOnlinePodiumScreen(scene, game.podiumScreen->rateUsScript);
  game.outOfLiveScreen = BuildOutOfLivesNotice(scene);
  BuildDisconnectedNotice(scene, game.soundManager);
}

}  // namespace

void BuildLudoScene(const Node& scene) {
  LudoInGameScript& game = *scene->Add<LudoInGameScript>();
  const Node middle = BuildGameTable(scene, game, "LudoBoard", kLudoColumns);
  game.prfb_ChessPiece = TileTemplate<LudoTileScript>();
  // BuildSeats attaches the yard lights to this node, so it has to be set first.
  game.m_LudoBoardArea = game.LudoBoard->node();

  const Ref<EmojiScreenScript> picker = BuildEmojiPicker(scene);
  game.m_EmojiScreen = picker->node();
  BuildSeats(middle, game, picker);
  BuildPipquestParts(scene, game, YardPosition(SeatColor::Red), YardPosition(SeatColor::Yellow));
  BuildOnlineScreens(scene, game);
}

}  // namespace quillory
