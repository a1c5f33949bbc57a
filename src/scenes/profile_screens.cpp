/*
 * Builds the player's badge and the first-run, profile and avatar screens, and fills in the fields
 * of the scripts that run them. The badge comes first, with its plate and buttons, then the
 * screens, to which it keeps references. One avatar picker serves both the badge and the profile
 * screen, and the profile screen also refers back to the badge. Both avatar grids come from the
 * same templates, which differ just in the cell and screen types they are given.
 */
#include "scenes/profile_screens.h"

#include "base/captions.h"
#include "menus/avatar_cell.h"
#include "menus/avatar_nick_name_script.h"
#include "menus/avatar_screen_script.h"
#include "menus/player_profile_script.h"
#include "scenes/menu_pieces.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

constexpr Vec2 kCellSize{AvatarScreenScript::kCellSide, AvatarScreenScript::kCellSide};

// Makes one avatar cell when the grid's template is instantiated. Any script with these four
// fields can serve as Cell; it needs no common base class.
template <class Cell>
void BuildAvatarCell(const Node& node) {
  constexpr float kTravel = 5;
  const Ref<Cell> cell = node->Add<Cell>();
  node->SetSize(kCellSize);
  cell->m_BG = node;
  // Five units smaller than the cell at each side, so that the highlights of neighbouring cells
  // stay apart.
  cell->SelecteBg = AddHighlight(node, kCellSize - Vec2{10, 10});
  cell->m_AvatarIcon = AddSprite(node, "UserIcon_01");
  // It lies over the avatar by coming after it, not by a depth, which would also lift it over any screen above this
  // one.
  cell->m_SelectedTick = AddTick(node, {56, -56}, 46);
  cell->m_SelectedTick->Hide();
  // The avatar is the face of the button, while the highlight and the tick hang on the cell itself
  // and not on the face.
  MakeButton(node, cell->m_AvatarIcon->node(), kTravel);
}

// Room for four rows of four; a longer catalogue scrolls.
template <class Cell, class Screen>
void AddAvatarGrid(Screen& screen, const Node& panel, float y) {
  constexpr Vec2 kSpacing{14, 8};
  // Four cells and the three gaps between them: the last gap is taken off again. The gaps add 42
  // units to the width and 24 to the height.
  const Vec2 size = (kCellSize + kSpacing) * 4 - kSpacing;
  // The well shows 28 units beyond the grid at the left and right, and 22 above and below.
  AddPanel(panel, "Well", Surface::Well, {0, y}, size + Vec2{56, 44});
  screen.m_ScrollView_l3 = AddScrollView(panel, "Avatars", {0, y}, size);
  screen.m_Grid = AddScrollingGrid(screen.m_ScrollView_l3, 4, kCellSize, kSpacing);
  // No cells are made here. The screen gets the recipe and creates one cell for each avatar from
  // it.
  screen.prfb_AvatarItem = {"AvatarCell", BuildAvatarCell<Cell>};
}

Ref<AvatarScreenScript> BuildAvatarPicker(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "AvatarPicker", {900, 1090});
  const Ref<AvatarScreenScript> picker = dialog.root->Add<AvatarScreenScript>();
  picker->Title = dialog.title;
  picker->soundManager = SharedSoundManager();
  AddAvatarGrid<AvatarItemScript>(*picker, dialog.panel, 60);
  const Button back = AddButton(dialog.panel, "BackButton", Tone::Blue, {0, -425}, {420, 130}, "Icon_Back");
  picker->m_CloseButton = back.root;
  picker->lblBack = back.label;
  return picker;
}

// There is no separate close button: the Done button takes the field m_CloseButton, so finishing
// and closing are the same tap.
Ref<AvatarNickNameScript> BuildFirstRunScreen(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "FirstRun", {900, 1440});
  const Node& panel = dialog.panel;
  const Ref<AvatarNickNameScript> screen = dialog.root->Add<AvatarNickNameScript>();
  screen->Title = dialog.title;
  screen->soundManager = SharedSoundManager();
  screen->YourName = AddLabel(panel, "YourName", {0, 585}, {780, 80}, kBodyText);
  screen->m_PlayerInput = AddTextInput(panel, "NameInput", {0, 475}, {790, 120});
  screen->ChooseAvatar = AddLabel(panel, "ChooseAvatar", {0, 335}, {780, 80}, kBodyText);
  AddAvatarGrid<AvatarNickNameItemScript>(*screen, panel, -100);
  const Button done = AddButton(panel, "DoneButton", Tone::Green, {0, -592}, {480, 140}, "Icon_Check");
  screen->m_CloseButton = done.root;
  screen->lbl_Done = done.label;
  return screen;
}

Ref<PlayerProfileScript> BuildProfileScreen(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "ProfileScreen", {860, 900}, Tone::Blue);
  const Node& panel = dialog.panel;
  const Ref<PlayerProfileScript> screen = dialog.root->Add<PlayerProfileScript>();
  Localize(dialog.title, "Profile");
  screen->m_CloseButton = AddCloseButton(dialog);
  screen->soundManager = SharedSoundManager();

  AddSprite(panel, "Disc", {0, 150}, {370, 370})->SetColor(kGold);
  screen->m_PlayerIcon = AddSprite(panel, "UserIcon_01", {0, 150});
  screen->m_PlayerIcon->node()->SetScale(2.4f);
  // The button straddles the rim of the gold disc: it lies about 203 units from the disc's centre,
  // whose radius is 185.
  screen->m_PlayerEditButton = AddIconButton(panel, "AvatarButton", Tone::Purple, "Icon_Palette", {160, 25}).root;

  constexpr Vec2 kNamePlace{0, -145};
  AddPanel(panel, "Well", Surface::Well, kNamePlace, {720, 120}, 28);
  screen->lbl_PlayerName = AddLabel(panel, "Name", kNamePlace, {670, 104}, kInkText.Sized(64).Cuttable());
  // Well, label and input share one place, so the name is edited where it is read. The input is as
  // large as the well.
  screen->InputName = AddTextInput(panel, "NameInput", kNamePlace, {720, 120});
  const Button edit = AddButton(panel, "EditButton", Tone::Green, {0, -315}, {420, 130}, "Icon_Edit");
  screen->m_EditNameButton = edit.root;
  screen->lbl_EditName = edit.label;
  return screen;
}

// A tap on the plate itself opens the profile screen.
void AddNamePlate(PlayerProfileiConScript& badge) {
  const Node plate = AddPanel(badge.node(), "NamePlate", Surface::Glass, {-215, 0}, {570, 156}, 78)->node();
  plate->Add<TapArea>();
  badge.OnTap(plate, &PlayerProfileiConScript::PlayerIconOnTap);

  badge.m_PlayerIcon = AddSprite(plate, "UserIcon_01");
  // The icon and its button are one node, so the name, position and scale set below apply to both.
  badge.m_PlayerIconButton = badge.m_PlayerIcon->node();
  badge.m_PlayerIconButton->SetName("AvatarButton");
  badge.m_PlayerIconButton->SetPosition({-207, 0});
  badge.m_PlayerIconButton->SetScale(0.94f);
  badge.m_PlayerIconButton->Add<TapArea>();

  const TextStyle style = kLightText.Aligned(Align::Left).Cuttable();
  badge.lbl_PlayerName = AddLabel(plate, "Name", {30, 30}, {300, 64}, style);
  // Reaches from -130 to 186, a little past the label's -120 to 180, so that it covers the label
  // while a name is typed. Until then it is hidden.
  badge.InputName = AddTextInput(plate, "NameInput", {28, 34}, {316, 72});
  badge.InputName->Hide();
  badge.hud_Coin = AddSprite(plate, "Coin", {-97, -34}, {48, 48})->node();
  badge.lbl_Coins = AddLabel(plate, "Coins", {58, -34}, {240, 60}, style.Sized(42).Colored(kGold));

  // The node is larger than its round icon of 72 units, which makes it easier to hit.
  badge.m_EditNameButton = plate->AddChild("EditButton", {225, 0}, {96, 120});
  MakeButton(badge.m_EditNameButton, AddRoundIcon(badge.m_EditNameButton, "Icon_Edit", kPurple, {}, 72), 4);
}

void AddFreeCoinsButton(PlayerProfileiConScript& badge) {
  const Button button = AddButton(badge.node(), "FreeCoinsButton", Tone::Green, {300, 0}, {400, 132}, "Coin");
  // Hangs on the face like the icon and the label, so that it moves with them. The coin, the label
  // (-114 to 122) and this sign (131 to 181) share a half width of 200.
  AddSprite(button.face, "Icon_Video", {156, 0}, {50, 50});
  button.icon->node()->SetPosition({-152, 0});
  button.label->node()->SetPosition({4, 0});
  button.label->node()->SetSize({236, 104});
  // Takes the style that the button gave its label and changes just the size.
  button.label->SetStyle(button.label->style().Sized(40));
  badge.m_FreeCoinButton = button.root;
  badge.m_FreeCoin = button.icon->node();
  badge.boxColliderFreeCoin = button.root->Get<TapArea>();
  badge.lbl_FreeCoins = button.label;
  badge.pfb_Coin = {"FlyingCoin", [](Node coin) { AddSprite(coin, "Coin")->node()->SetDepth(1); }};
}

}  // namespace

Ref<PlayerProfileiConScript> BuildProfile(const Node& menu, const Node& scene) {
  const Node root = menu->AddChild("Badge", {0, 840});
  const Ref<PlayerProfileiConScript> badge = root->Add<PlayerProfileiConScript>();
  badge->soundManager = SharedSoundManager();
  AddNamePlate(*badge);
  AddFreeCoinsButton(*badge);
  badge->m_ShareButton = AddIconButton(root, "ShareButton", Tone::Slate, "Icon_Share", {446, -170}).root;
  badge->OnTap(AddIconButton(root, "ProfileButton", Tone::Slate, "Icon_Person", {-446, -170}).root,
               &PlayerProfileiConScript::PlayerIconOnTap);

  // The screens go under `scene`, so hiding the menu does not hide them. The picker is added after
  // the profile screen that can open it, and so lies over it.
  badge->avatarNickNameScript = BuildFirstRunScreen(scene);
  badge->playerProfileScript = BuildProfileScreen(scene);
  badge->avatarScreenScript = BuildAvatarPicker(scene);
  // The same picker as the badge's, not a second one.
  badge->playerProfileScript->avatarScreenScript = badge->avatarScreenScript;
  badge->playerProfileScript->playerProfileiConScript = badge;
  return badge;
}

}  // namespace quillory
