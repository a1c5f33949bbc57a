/*
 * Builds the setup screens for a match against the computer, for players who share a device and
 * for Pipquest, and fills in the fields of their scripts. The first two start from one template
 * and end with the same pair of game buttons; the third is a dialog. All take what they share from
 * the main menu script, so its sound manager and loading screen must be set beforehand. The local
 * setup also brings its name keyboard, and the Pipquest setup its rules page, both placed under
 * the same parent.
 */
#include "scenes/setup_screens.h"

#include "base/captions.h"
#include "menus/avatar_cell.h"
#include "scenes/menu_pieces.h"
#include "scenes/name_keyboard.h"
#include "scenes/rules_pages.h"
#include "scenes/rules_pictures.h"

namespace quillory {
namespace {

constexpr TextStyle kHeading = kBodyText.Sized(50);
constexpr TextStyle kCardText = kBodyText.Sized(40);

// The x of one of `count` things that stand `pitch` apart around the middle.
constexpr float InRow(int index, int count, float pitch) { return (index - (count - 1) / 2.f) * pitch; }

// A big button with a game's picture and name. Its label, on a pill of its own, is for the word "Play".
Button AddGameButton(const Node& screen, std::string name, Tone tone, float x, const char* picture, const char* term) {
  Button button = AddButton(screen, std::move(name), tone, {x, -700}, {470, 400});
  AddSprite(button.face, picture, {0, 96}, {160, 160});
  AddCaption(button.face, term, {0, -32}, {420, 84}, {.size = 46, .wraps = true, .shadow = 3});
  const Node pill = AddPanel(button.face, "Pill", Surface::White, {0, -128}, {330, 88}, 44)->node();
  AddSprite(pill, "Icon_Play", {-112, 0}, {46, 46})->SetColor(kInk);
  // The label changes parents first, because the position set next counts from the middle of the
  // pill. There it takes -82 to 134, to the right of the play sign, which ends at -89.
  button.label->node()->SetParent(pill);
  button.label->node()->SetPosition({26, 0});
  button.label->node()->SetSize({216, 76});
  button.label->SetStyle(kInkText.Sized(48));
  return button;
}

// Ludo, and Snakes and Ladders.
std::pair<Button, Button> AddGameButtons(const Node& screen) {
  // Ludo comes first. Callers unpack the pair by position and both halves have the same type, so a
  // swap would compile and start the wrong game.
  return {AddGameButton(screen, "LudoButton", Tone::Green, -250, "Game_Ludo", "Ludo"),
          AddGameButton(screen, "SnakesButton", Tone::Purple, 250, "Game_Snakes", "Snakes and Ladders")};
}

// The player's avatar, which may have changed since the last showing.
class OwnAvatar : public Component {
  // Runs each time the node is enabled, and needs a Sprite on the same node.
  void OnEnable() override { ShowPlayerAvatar(object().Get<Sprite>()); }
};

void AddVersusStrip(SelectYourColorScreenScript& setup) {
  const Node strip = AddPanel(setup.node(), "Versus", Surface::Glass, {0, 595}, {970, 290}, 52)->node();
  const Node avatar = AddSprite(strip, "UserIcon_01", {-280, 36})->node();
  avatar->SetScale(1.2f);
  // Replaces the sprite named above as soon as the strip is shown, so that one is just a starting
  // value.
  avatar->Add<OwnAvatar>();
  setup.lbl_You = AddLabel(strip, "You", {-280, -94}, {340, 70}, kLightText);
  AddSprite(strip, "Versus");
  AddSprite(strip, "Menu_Computer", {280, 36});
  setup.lbl_Com = AddLabel(strip, "Com", {280, -94}, {340, 70}, kLightText);
}

Choice AddComputersChoice(const Node& board, int computers) {
  const Choice choice =
      AddChoice(board, "Computers" + std::to_string(computers), {InRow(computers - 1, 3, 300), -245}, {280, 260});
  for (int i = 0; i < computers; ++i) {
    // Discs of 108 stand 72 apart, so neighbours overlap by 36 and three of them take 252 of the
    // choice's 280. Each face follows its own disc, which keeps it on top of that disc and of the
    // one before.
    const Vec2 place{InRow(i, computers, 72), 40};
    AddSprite(choice.button, "Disc", place, {108, 108})->SetColor(InfoOf(SeatColor::Blue).paint);
    AddSprite(choice.button, "Menu_Computer", place, {108, 108});
  }
  AddLabel(choice.button, "Digit", {0, -72}, {200, 90}, kInkText.Sized(76), std::to_string(computers));
  return choice;
}

// The order of the rows in the local setup, and of the pawns on its count choices. A row's place
// is therefore not the value of its color.
constexpr std::array kRowColors{SeatColor::Red, SeatColor::Yellow, SeatColor::Green, SeatColor::Blue};

Ref<UserSelectScript> AddPlayerRow(const Node& board, SeatColor color, float y) {
  constexpr Vec2 kSize{850, 150};
  const Node root = AddPanel(board, InfoOf(color).key, Surface::Field, {0, y}, kSize, 32)->node();
  const Ref<UserSelectScript> row = root->Add<UserSelectScript>();
  // Taken from the color and not from the row's place in the list.
  row->avatarIndex = static_cast<int>(color);
  row->CheckBox = root->AddChild("CheckBox", {}, kSize);  // The whole row is easier to hit than its box.
  row->CheckBox->Add<TapArea>();
  AddSprite(root, "Disc", {-350, 0}, {66, 66})->SetColor(Color::Hex(0xEBE5FA));
  // As large as the row, and the tick hangs on it, so showing or hiding this one node switches
  // both. The badge and the name are added later, so that it does not cover them.
  row->m_CheckBoxOn = AddHighlight(root, kSize);
  AddTick(row->m_CheckBoxOn, {-350, 0}, 66);
  AddSprite(root, InfoOf(color).BadgeSprite(), {-230, 0});
  row->lbl_Name = AddLabel(root, "Name", {60, 0}, {420, 100}, kInkText.Sized(54).Aligned(Align::Left).Cuttable());
  // Lies within the tap area of CheckBox, which spans the whole row, and is added after it.
  row->editButton = AddIconButton(root, "EditButton", ToneOf(color), "Icon_Edit", {345, 2}, 96).root;
  return row;
}

Node AddPairButton(const Node& board, std::string name, float y) {
  // The rows are not children of this panel: they are added to the board later and lie over it.
  // Two rows of 150 with a gap of 16 leave 20 units of it showing above and below.
  const Node pair = AddPanel(board, std::move(name), Surface::Well, {0, y}, {890, 356}, 44)->node();
  pair->Add<TapArea>();
  return pair;
}

Choice AddPictureChoice(const Node& parent, std::string name, Vec2 position, Vec2 size, const char* picture,
                        const char* term) {
  const Choice choice = AddChoice(parent, std::move(name), position, size);
  AddSprite(choice.button, "Disc", {0, 46}, {148, 148})->SetColor(kPurple);
  AddSprite(choice.button, picture, {0, 46}, {150, 150});
  // Fifteen units narrower than the choice at each side.
  AddCaption(choice.button, term, {0, -84}, {size.x - 30, 96}, kCardText.Sized(38));
  return choice;
}

Choice AddStyleChoice(const Node& panel, int place, std::string name, const char* picture, const char* term) {
  // `place` runs from 0 to 2, for x -290, 0 and 290. Choices of 270 leave 20 between them.
  return AddPictureChoice(panel, std::move(name), {InRow(place, 3, 290), 235}, {270, 290}, picture, term);
}

// Both references are fields of a setup script, and this writes straight into them. For scripts
// that keep button and mark apart instead of a whole Choice.
void Wire(const Choice& choice, Node& button, Node& mark) {
  button = choice.button;
  mark = choice.mark;
}

void AddOneToOpenOption(const Node& panel, PipquestSelectModeScreenScript& setup) {
  // Takes -440 to -340, to the left of the chain of dots, which begins at -311.
  const Choice option = AddChoice(panel, "OneToOpen", {-390, 540}, {100, 100});
  AddSprite(option.button, "Dice_1", {}, {70, 70});
  Wire(option, setup.m_ColorButton, setup.mCheckBoxOn);
}

// Script can be any component with the three fields set here. They are read from the menu once, so
// a value that the menu gets later does not reach the screen.
template <class Script>
Ref<Script> AddSetupScreen(const Node& parent, std::string name, const char* title_term,
                           const Ref<MainMenuScript>& menu) {
  const Node root = AddScreen(parent, std::move(name));
  const Ref<Script> setup = root->Add<Script>();
  setup->mainMenuScript = menu;
  setup->soundManager = menu->soundManager;
  setup->m_LoadingScreen = menu->m_LoadingScreen;
  Localize(AddScreenTitle(root), title_term);
  return setup;
}

}  // namespace

Ref<SelectYourColorScreenScript> BuildComputerSetup(const Node& parent, Ref<MainMenuScript> menu) {
  const auto setup = AddSetupScreen<SelectYourColorScreenScript>(parent, "ComputerSetup", "Computer", menu);
  const Node root = setup->node();
  setup->m_CloseButton = AddBackButton(root);
  AddVersusStrip(*setup);

  const Node board = AddPanel(root, "Board", Surface::Paper, {0, -25}, {980, 880}, 52)->node();
  setup->lbl_SelectColor = AddLabel(board, "SelectColor", {0, 360}, {860, 90}, kHeading);
  for (SeatColor color : kSeatColors) {
    // The color's value gives its place, so the four must be numbered from 0 to 3. They stand at
    // -337.5, -112.5, 112.5 and 337.5.
    const Vec2 place{InRow(static_cast<int>(color), 4, 225), 170};
    setup->colorChoices[color] = AddChoice(board, InfoOf(color).key, place, {205, 250});
    AddPawn(setup->colorChoices[color].button, color, {0, -4}, 2.1f);
  }
  AddCaption(board, "Opponents", {0, -45}, {860, 90}, kHeading);
  for (int computers = 1; computers <= 3; ++computers) {
    // Index 0 stands for one opponent, hence the shift by one.
    setup->botChoices[computers - 1] = AddComputersChoice(board, computers);
  }

  const auto [ludo, snakes] = AddGameButtons(root);
  setup->m_PlayButton = ludo.root;
  setup->lbl_PlayLudo = ludo.label;
  setup->m_SnakesLaddersButton = snakes.root;
  setup->lbl_PlaySandS = snakes.label;
  return setup;
}

Ref<GameModeScript> BuildLocalSetup(const Node& parent, Ref<MainMenuScript> menu) {
  const auto setup = AddSetupScreen<GameModeScript>(parent, "LocalSetup", "Local multiplayer", menu);
  const Node root = setup->node();
  setup->m_BackButton = AddBackButton(root);

  const Node board = AddPanel(root, "Board", Surface::Paper, {0, 140}, {980, 1210}, 52)->node();
  setup->lbl_Players = AddLabel(board, "Players", {0, 535}, {860, 90}, kHeading);
  for (int i = 0; i < 3; ++i) {
    // The index counts from the smallest number of players, so countChoices[0] stands for
    // kFewestPlayers and not for one.
    const int players = GameModeScript::kFewestPlayers + i;
    const Choice choice = AddChoice(board, "Players" + std::to_string(players), {InRow(i, 3, 300), 355}, {286, 240});
    for (int pawn = 0; pawn < players; ++pawn) {
      // Shows the colors of the first rows, as many as there are players, so the largest count
      // must not exceed the four entries of kRowColors.
      AddPawn(choice.button, kRowColors[pawn], {InRow(pawn, players, 54), 34}, 1.25f);
    }
    setup->countChoices[i] = choice;
    setup->countLabels[i] = AddLabel(choice.button, "Caption", {0, -68}, {256, 80}, kCardText);
  }

  constexpr float kPairY[] = {22, -362};
  // Both pair panels are added before the rows, which then lie on top of them.
  setup->PlayerBgButton1 = AddPairButton(board, "Pair1", kPairY[0]);
  setup->PlayerBgButton2 = AddPairButton(board, "Pair2", kPairY[1]);
  for (int i = 0; i < GameModeScript::kMostPlayers; ++i) {
    // Rows 0 and 1 belong to the first pair and 2 and 3 to the second. Within a pair they lie 83
    // above and below its middle, which gives y 105, -61, -279 and -445. More than four players
    // would run past both arrays.
    setup->arrUserSelect[i] = AddPlayerRow(board, kRowColors[i], kPairY[i / 2] - InRow(i % 2, 2, 166));
  }

  const auto [ludo, snakes] = AddGameButtons(root);
  setup->m_PlayButton = ludo.root;
  setup->lblPlayLudo = ludo.label;
  setup->m_SnakesLaddersButton = snakes.root;
  setup->lblPlaySandS = snakes.label;
  // Goes under the parent and after this screen, so it comes later among its siblings and is not
  // moved or sized with the screen.
  setup->keyBoardCreen = BuildNameKeyboard(parent);
  return setup;
}

Ref<PipquestSelectModeScreenScript> BuildPipquestSetup(const Node& parent, Ref<MainMenuScript> menu) {
  const Dialog dialog = AddDialog(parent, "PipquestSetup", {960, 1420});
  const Node& panel = dialog.panel;
  const Ref<PipquestSelectModeScreenScript> setup = dialog.root->Add<PipquestSelectModeScreenScript>();
  dialog.title->SetText("Pipquest");
  setup->m_Close_Button = AddCloseButton(dialog);
  setup->m_LoadingScreen = menu->m_LoadingScreen;
  // Decoration: six dots, 110 apart.
  AddDotChain(panel, {{-275, 550}, {-165, 550}, {-55, 550}, {55, 550}, {165, 550}, {275, 550}}, 72);

  AddCaption(panel, "Game style", {0, 440}, {820, 80}, kHeading);
  // The styles take their names from the titles of the rules, so both places show the same words
  // in every language.
  Wire(AddStyleChoice(panel, 0, "SuperFast", "SuperFast_mode", "rules.superfast.title"), setup->m_SuperFast_Button,
       setup->m_SuperFastMode_Select);
  Wire(AddStyleChoice(panel, 1, "FastForward", "FastForward_Mode", "rules.fastforward.title"),
       setup->m_FastForward_Button, setup->m_FastForwardMode_Select);
  Wire(AddStyleChoice(panel, 2, "Classic", "Classic_Mode", "rules.classic.title"), setup->m_Classic_Button,
       setup->m_ClassicMode_Select);
  const Node note = AddPanel(panel, "StyleNote", Surface::Well, {0, 25}, {850, 84}, 42)->node();
  setup->lblGameTypeMsg = AddLabel(note, "Text", {}, {790, 70}, kInkText.Sized(42).Colored(kPurple));

  AddCaption(panel, "Opponents", {0, -90}, {820, 80}, kHeading);
  // Two choices of 414 at 218 to each side of the middle leave a gap of 22.
  Wire(AddPictureChoice(panel, "Computer", {-218, -295}, {414, 290}, "Menu_Computer", "Computer"),
       setup->m_PlayWithComp, setup->m_PlayWithCompMode_Select);
  Wire(AddPictureChoice(panel, "TwoPeople", {218, -295}, {414, 290}, "Menu_Friends", "2 Player"),
       setup->m_PlayWithLocalMul, setup->m_PlayWithLocalMulMode_Select);

  // Rules takes -425 to -95 and Play -65 to 425, so the pair is centred although Play is wider.
  const Button rules = AddButton(panel, "RulesButton", Tone::Blue, {-260, -570}, {330, 150}, "Icon_Book");
  const Button play = AddButton(panel, "PlayButton", Tone::Green, {180, -570}, {490, 150}, "Icon_Play");
  Localize(rules.label, "Rules");
  Localize(play.label, "Play");
  setup->m_RulesButton = rules.root;
  setup->m_Play_Button = play.root;
  AddOneToOpenOption(panel, *setup);
  // The setup keeps the page's root node, not its script, which is enough to show the page.
  setup->mPipquestRulesContainer = BuildPipquestRules(parent, menu)->node();
  return setup;
}

}  // namespace quillory
