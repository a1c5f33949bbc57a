/*
 * Builds the online lobby: one hidden screen with an OnLineContainerScript whose fields are filled
 * band by band, from the top bar down to the dialogs. The `Add` functions for the bands share the
 * lobby by reference, and AddStakes uses a node that AddPlayers has stored in it. Some parts take
 * the same place in turn, such as the heading and the room's code. Players aren't built with the
 * screen: the lobby gets a template that makes a node with a HeroScript for one player.
 */
#include "scenes/online_lobby.h"

#include "engine/tween.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

using Lobby = OnLineContainerScript;

constexpr float kPanelWidth = 980;
// Shared by the empty seats and the player objects, so that a player can take a seat's place
// without changing the spacing of the row. Three boxes take 930 of the panel's 980.
constexpr Vec2 kPlayerBox{310, 340};
constexpr Vec2 kBannerPlace{0, 640};  // Of the heading, or of the room's code.
constexpr Vec2 kVersusPlace{0, -30};  // Of the badge between the rows, which the pot then covers.
constexpr TextStyle kSmallText = kLightText.Sized(34).Colored(kLilac);

// Turns its node for as long as it is enabled, at 120 degrees a second.
class Spinner : public Component {
  static constexpr float kSecondsATurn = 3;

  void OnEnable() override {
    // Starting from zero makes each loop a whole turn, whose end looks the same as its beginning.
    // A start at the angle where the last run stopped would make the loop jump. Linear easing
    // likewise keeps the speed even across the seam.
    object().SetRotation(0);
    TweenRotation(node(), -360, kSecondsATurn, Ease::Linear, Repeat::Loop);
  }
  // The tween repeats without end, so it has to be stopped here.
  void OnDisable() override { StopTween(node(), TweenKind::Rotation); }
};

void AddTopBar(Lobby& lobby, const Node& screen) {
  lobby.m_BackButton = AddIconButton(screen, "BackButton", Tone::Slate, "Icon_Back", {-436, 868}).root;

  // The clock and the time are children of this panel, so they show and hide with it. A corner of
  // 52 is half the height of 104, which makes the ends round.
  lobby.m_TimerBg = AddPanel(screen, "Timer", Surface::Glass, {0, 868}, {310, 104}, 52)->node();
  AddSprite(lobby.m_TimerBg, "Icon_Clock", {-98, 0}, {60, 60})->SetColor(kGold);
  lobby.lbl_Timer = AddLabel(lobby.m_TimerBg, "Time", {42, 0}, {180, 84}, kLightText.Sized(58).Aligned(Align::Left));

  lobby.lbl_PlayerName =
      AddLabel(screen, "PlayerName", {340, 890}, {300, 56}, kLightText.Sized(40).Aligned(Align::Right).Cuttable());
  lobby.lbl_ServerVerion =
      AddLabel(screen, "ServerVersion", {340, 842}, {300, 40}, kSmallText.Sized(28).Aligned(Align::Right));

  const TextStyle diagnostic = kSmallText.Sized(22);
  lobby.lbl_Status = AddLabel(screen, "Status", {-400, 944}, {240, 30}, diagnostic);
  lobby.lbl_Ping = AddLabel(screen, "Ping", {-200, 944}, {120, 30}, diagnostic);
  lobby.lbl_PlayerInRoon = AddLabel(screen, "PlayersOnline", {200, 944}, {600, 30}, diagnostic);
}

void AddHeading(Lobby& lobby, const Node& screen) {
  // A bare node that groups the picture and the title, so that the heading can be switched as one
  // when the room's code takes its place.
  lobby.m_Header = screen->AddChild("Header", kBannerPlace);
  AddSprite(lobby.m_Header, "Menu_Online", {0, 62});
  lobby.lbl_Header = AddLabel(lobby.m_Header, "Title", {0, -80}, {kPanelWidth, 110}, kTitleText);
}

void AddRoomCode(Lobby& lobby, const Node& screen) {
  const Node card = AddPanel(screen, "RoomCode", Surface::Paper, kBannerPlace, {kPanelWidth, 290}, 48)->node();
  lobby.m_RoomCodeContainer = card;
  lobby.lbl_RoomCodeText = AddLabel(card, "Caption", {-315, 55}, {280, 120}, kBodyText.Sized(44));
  const Node well = AddPanel(card, "Well", Surface::Well, {65, 55}, {450, 126})->node();
  lobby.lbl_RoomCode = AddLabel(well, "Code", {}, {410, 120}, kInkText.Sized(92).Cuttable());
  lobby.m_ShareButton = AddIconButton(card, "ShareButton", Tone::Blue, "Icon_Share", {385, 55}, 120).root;
  lobby.lbl_ShareMsg = AddLabel(card, "Hint", {0, -66}, {900, 88}, kNoteText.Sized(32));
}

// The table isn't laid out here, because the row is still empty. Whoever adds children to it has
// to call `Reposition` afterwards.
Node AddRow(const Node& parent, const char* name, Vec2 position) {
  const Node row = parent->AddChild(name, position);
  row->Add<Table>()->isRow = true;
  return row;
}

// Faint shapes where a player's picture, name and bet would be. "NoBet" has the place and size of
// "Bet" in BuildPlayerObject, and "NoName" lies at nearly the height of "Name", so a change to one
// layout needs the same change in the other.
Node AddEmptySeat(const Node& row) {
  const Node seat = row->AddChild("EmptySeat", {}, kPlayerBox);
  AddSprite(seat, "Disc", {}, {140, 140})->SetColor(Color::Hex(0xFFFFFF, 0.08f));
  AddSprite(seat, "Icon_Person", {}, {76, 76})->SetColor(Color::Hex(0xCFC6FF, 0.35f));
  AddPanel(seat, "NoName", Surface::White, {0, -108}, {170, 26}, 13)->SetColor(Color::Hex(0xFFFFFF, 0.08f));
  AddPanel(seat, "NoBet", Surface::White, {0, -178}, {230, 68}, 34)->SetColor(Color::Hex(0xFFFFFF, 0.05f));
  return seat;
}

void AddPlayers(Lobby& lobby, const Node& screen) {
  lobby.lbl_Connecting = AddLabel(screen, "Connecting", {0, -40}, {kPanelWidth, 90}, kLightText.Sized(56));
  const Ref<Sprite> ring = AddSprite(lobby.lbl_Connecting->node(), "GotuRing", {0, 190}, {220, 220});
  ring->SetColor(kLilac);
  // The spinner is on the ring alone. The Wi-Fi icon lies in its middle but is a child of the
  // label, and so stays upright.
  ring->node()->Add<Spinner>();
  AddSprite(lobby.lbl_Connecting->node(), "Icon_Wifi", {0, 190}, {100, 100});
  // Ring, icon and note all hang on the "Connecting" label, so hiding its node hides the whole
  // group.
  lobby.lbl_ConnectNote =
      AddLabel(lobby.lbl_Connecting->node(), "Note", {0, -180}, {kPanelWidth - 80, 200}, kSmallText.Wrapped());

  // Holds both rows, the badge and later the stakes, so that one node switches them together.
  lobby.m_Vs_Bg = screen->AddChild("Players");
  const Node panel = AddPanel(lobby.m_Vs_Bg, "Opponents", Surface::Glass, {0, 255}, {kPanelWidth, 420}, 48)->node();
  lobby.lbl_Waiting = AddLabel(panel, "Waiting", {0, 168}, {860, 56}, kSmallText.Sized(38));
  const Node opponents = AddRow(panel, Lobby::kOpponentsRow, {0, 52});
  // Counts from 1 because the player's own place is in the other row: a maximum of 4 gives three
  // empty seats.
  for (int i = 1; i < Lobby::kMaxPlayers; ++i) lobby.emptySeats.push_back(AddEmptySeat(opponents));
  // The seats were all made at the row's origin and get their places only now.
  opponents->Get<Table>()->Reposition();
  AddRow(lobby.m_Vs_Bg, Lobby::kOwnRow, {0, -205});
  AddSprite(lobby.m_Vs_Bg, "Versus", kVersusPlace + Vec2{0, 4}, {140, 140});

  // The pot hangs on the screen and not on `m_Vs_Bg`, so it can be shown by itself. At 440 by 176
  // it is large enough to hide the badge of 140 below it.
  lobby.m_PotContainer = AddPanel(screen, "Pot", Surface::Paper, kVersusPlace, {440, 176}, 70)->node();
  lobby.m_Pot_CoinIcon = AddSprite(lobby.m_PotContainer, "Pot", {-125, 8}, {136, 136})->node();
  lobby.lbl_PotTotal = AddLabel(lobby.m_PotContainer, "Total", {70, 4}, {240, 110}, kInkText.Sized(80));
  // Coins are made when needed; this stores just how to build one.
  lobby.pfb_Coin = {"FlyingCoin", [](const Node& coin) { AddSprite(coin, "Coin"); }};
}

void AddStakes(Lobby& lobby, const Node& screen) {
  const Node panel = AddPanel(lobby.m_Vs_Bg, "Stakes", Surface::Glass, {0, -570}, {kPanelWidth, 170}, 48)->node();
  AddSprite(panel, "Trophy", {-405, 0}, {124, 124});
  lobby.lbl_WinnerPrice =
      AddLabel(panel, "Caption", {-150, 38}, {360, 60}, kLightText.Colored(kGold).Aligned(Align::Left));
  lobby.lbl_EntryFees = AddLabel(panel, "EntryFee", {250, 38}, {400, 60}, kSmallText.Aligned(Align::Right));
  lobby.lbl_RewardForWinnerByPos =
      AddLabel(panel, "Prizes", {60, -34}, {780, 64}, kLightText.Sized(42).Aligned(Align::Left));

  // The button and the tip are children of the screen, so unlike the stakes panel above they don't
  // hide with `m_Vs_Bg`.
  const Button go = AddButton(screen, "GoButton", Tone::Green, {0, -760}, {560, 150}, "Icon_Play");
  lobby.m_GoButton = go.root;
  lobby.lbl_Play = go.label;
  lobby.lbl_Msg = AddLabel(screen, "Tip", {0, -898}, {kPanelWidth, 90}, kSmallText.Wrapped());
}

// The quit dialog comes second, since a friend room's creator gets it over the other.
void AddDialogs(Lobby& lobby, const Node& screen) {
  const Dialog time_out = AddDialog(screen, "TimeOutScreen", {860, 680}, Tone::Yellow);
  lobby.m_TimeOutScreen = time_out.root;
  lobby.lblTimeoutHeader = time_out.title;
  AddSprite(time_out.panel, "Icon_Clock", {0, 160}, {140, 140})->SetColor(kPurple);
  lobby.lblTimeoutMsg = AddLabel(time_out.panel, "Message", {0, -15}, {740, 170}, kBodyText);
  const Button ok = AddButton(time_out.panel, "OkButton", Tone::Green, {0, -215}, {350, 130});
  lobby.m_OkButton = ok.root;
  lobby.lblTimeoutOk = ok.label;

  const Dialog quit = AddDialog(screen, "QuitRoomScreen", {860, 680});
  lobby.m_QuitRoomScreen = quit.root;
  lobby.lblQuitHeader = quit.title;
  AddSprite(quit.panel, "Icon_Door", {0, 160}, {140, 140})->SetColor(kPurple);
  lobby.lblQuitMsg = AddLabel(quit.panel, "Message", {0, -15}, {740, 170}, kBodyText);
  const Button yes = AddButton(quit.panel, "YesButton", Tone::Red, {-195, -215}, {350, 130});
  lobby.m_YesQuitButton = yes.root;
  lobby.lblQuitYes = yes.label;
  const Button no = AddButton(quit.panel, "NoButton", Tone::Green, {195, -215}, {350, 130});
  lobby.m_NoQuitButton = no.root;
  lobby.lblQuitNo = no.label;
}

// Runs once for each player object made from the template, on a node that is still empty.
void BuildPlayerObject(const Node& root) {
  root->SetSize(kPlayerBox);
  const auto hero = root->Add<HeroScript>();
  // The picture has to be added before all other sprites, as the header promises that it is the
  // first. The card behind it is therefore built later, and the depth of 1 keeps the picture in
  // front.
  hero->spr_Avatar = AddSprite(root, "UserIcon_01");
  hero->spr_Avatar->node()->SetName("Avatar");
  hero->spr_Avatar->node()->SetDepth(1);

  // The card is twice as wide as the player's box, since it has to take in the bet buttons at 212
  // to either side, which lie outside the box's half width of 155. Shown in a row of several
  // players, it would reach over the neighbours.
  hero->m_BG = AddPanel(root, "Card", Surface::Glass, {0, -75}, {620, 350}, 48)->node();
  AddPanel(hero->m_BG, "Rim", Surface::Outline, {}, hero->m_BG->size(), 48)->SetColor(kGold);
  hero->lbl_Name = AddLabel(root, "Name", {0, -106}, {290, 60}, kLightText.Cuttable());

  hero->m_CoinCountBg = AddPanel(root, "Bet", Surface::White, {0, -178}, {230, 68}, 34)->node();
  hero->m_CoinCountBg->SetColor(Color::Hex(0xFFFFFF, 0.14f));
  AddSprite(hero->m_CoinCountBg, "Coin", {-80, 0}, {52, 52});
  hero->lbl_CoinCount = AddLabel(hero->m_CoinCountBg, "Coins", {24, 0}, {146, 60}, kLightText.Colored(kGold));
  hero->m_DecBetButton = AddIconButton(root, "DecBetButton", Tone::Red, "Icon_Minus", {-212, -166}, 104).root;
  hero->m_IncBetButton = AddIconButton(root, "IncBetButton", Tone::Green, "Icon_Plus", {212, -166}, 104).root;
}

}  // namespace

Template PlayerObjectTemplate() { return {"Hero", BuildPlayerObject}; }

Ref<OnLineContainerScript> BuildLobby(const Node& parent, Ref<SoundManager> sounds) {
  const Node screen = AddScreen(parent, "Lobby");
  const auto lobby = screen->Add<Lobby>();
  lobby->soundManager = sounds;
  lobby->playerPrefab = PlayerObjectTemplate();
  AddTopBar(*lobby, screen);
  AddHeading(*lobby, screen);
  AddRoomCode(*lobby, screen);
  AddPlayers(*lobby, screen);
  // Must follow AddPlayers, which sets the `m_Vs_Bg` that the stakes panel is attached to.
  AddStakes(*lobby, screen);
  // Built last, so that the dialogs come after the screen's other content.
  AddDialogs(*lobby, screen);
  return lobby;
}

}  // namespace quillory
