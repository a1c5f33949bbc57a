/*
 * Lays out the main menu scene as a tree of nodes and links its scripts to one another.
 * MenuManagerScript and MainMenuScript are made first; a run of builders then adds the screens and
 * returns their scripts or nodes, which are stored in the fields of one or both, so that the two
 * refer to the same screens. The small helpers above place buttons on the home node and hand their
 * parts to the menu. Order matters: the menu and its sound manager go into later builders, and the
 * room code dialog goes into the friend room panel.
 */
#include "scenes/main_menu_scene.h"

#include "base/captions.h"
#include "menus/menu_manager_script.h"
#include "scenes/launch.h"
#include "scenes/menu_dialogs.h"
#include "scenes/menu_pieces.h"
#include "scenes/online_friends.h"
#include "scenes/profile_screens.h"
#include "scenes/promotion.h"
#include "scenes/rules_pages.h"
#include "scenes/setup_screens.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

// Writes into the caller's fields by reference, so that a button can be built and handed to the
// menu in one expression. The button's face isn't kept.
void Wire(const Button& button, Node& root, Ref<Label>& label) {
  root = button.root;
  label = button.label;
}

// A big slab with a picture above its caption.
Button AddTile(const Node& home, std::string name, Tone tone, Vec2 position, const char* picture) {
  const Button tile = AddButton(home, std::move(name), tone, position, {464, 304});
  AddSprite(tile.face, picture, {0, 40}, {172, 172});
  // The default caption is moved down to make room for the picture. The picture reaches from 126
  // down to -46 and the caption from -50 to -138, so a larger picture or caption would make them
  // meet.
  tile.label->node()->SetPosition({0, -94});
  tile.label->node()->SetSize({424, 88});
  tile.label->SetStyle(tile.label->style().Sized(48));
  return tile;
}

// The caption is fixed text set here, not a label that the menu fills in, so the root alone is
// returned.
Node AddPipquestButton(const Node& home) {
  const Button button = AddButton(home, "PipquestButton", Tone::Purple, {0, -632}, {964, 190});
  button.label->SetStyle(button.label->style().Sized(76));
  button.label->SetText("Pipquest");
  AddSprite(button.face, "Menu_Pipquest", {-330, 0}, {146, 146});
  AddSprite(button.face, "SuperFast_mode", {330, 0}, {124, 124});
  return button.root;
}

Button AddFooterButton(const Node& home, std::string name, float x, const char* icon) {
  const Button button = AddButton(home, std::move(name), Tone::Slate, {x, -835}, {308, 124}, icon);
  button.label->SetStyle(button.label->style().Sized(40));
  return button;
}

// The 464 by 304 tiles stand 500 apart across and 340 apart down, which leaves 36 units between
// them both ways. A new tile size needs new positions here. The footer's buttons, 308 wide and 328
// apart, leave 20.
void AddButtons(MainMenuScript& menu) {
  const Node home = menu.node();
  Wire(AddTile(home, "ComputerButton", Tone::Blue, {-250, -10}, "Menu_Computer"), menu.m_PlayWithComp,
       menu.lbl_Computer);
  Wire(AddTile(home, "LocalButton", Tone::Red, {250, -10}, "Menu_Local"), menu.m_PlayWithLocalMul,
       menu.lbl_LocalMultiplayer);
  Wire(AddTile(home, "OnlineButton", Tone::Green, {-250, -350}, "Menu_Online"), menu.m_OnLineButton,
       menu.lbl_OnlineGame);
  Wire(AddTile(home, "FriendsButton", Tone::Yellow, {250, -350}, "Menu_Friends"), menu.m_PlayWithFriendsButton,
       menu.lbl_PlayWithFriends);
  menu.m_Pipquest_Mode = AddPipquestButton(home);
  Wire(AddFooterButton(home, "RulesButton", -328, "Icon_Book"), menu.m_RulesButton, menu.lbl_Rules);
  Wire(AddFooterButton(home, "LanguageButton", 0, "Icon_Globe"), menu.m_LanguageButton, menu.lbl_Language);
  Wire(AddFooterButton(home, "SettingsButton", 328, "Icon_Gear"), menu.m_SettingsButton, menu.lbl_menu);
}

// One term serves as the caption's key, the button's name and the sprite's name: "Sound" gives
// "SoundButton" and the picture "SoundOnButton". A new switch therefore needs a sprite that
// follows this pattern. The picture shown at first is the "On" one.
Node AddSwitch(const Node& panel, const std::string& term, float x) {
  const Node well = AddPanel(panel, "Well", Surface::Well, {x, 115}, {340, 330})->node();
  AddCaption(well, term, {0, -108}, {300, 80}, kBodyText);
  return AddSpriteButton(well, term + "Button", term + "OnButton", {0, 40}, {190, 190});
}

void BuildSettingsPanel(const Node& scene, MainMenuScript& menu) {
  const Dialog dialog = AddDialog(scene, "SettingsPanel", {840, 800});
  Localize(dialog.title, "Menu");
  menu.m_SettingsScreen = dialog.root;
  menu.m_SettingsCloseButton = AddCloseButton(dialog);
  menu.m_SFXButton = AddSwitch(dialog.panel, "Sound", -185);
  menu.m_MusicButton = AddSwitch(dialog.panel, "Music", 185);
  Wire(AddButton(dialog.panel, "RateButton", Tone::Yellow, {0, -175}, {520, 140}, "Icon_Star"), menu.m_RateUs,
       menu.lbl_RateUs);
  menu.lbl_Version = AddLabel(dialog.panel, "Version", {0, -320}, {600, 60}, kNoteText.Sized(32));
}

}  // namespace

// Screens of one layer lie in the order in which they are built here.
void BuildMainMenuScene(const Node& scene) {
  AddLaunch(scene);
  AddBackdrop(scene);
  const Ref<MenuManagerScript> manager = scene->AddChild("MenuManager")->Add<MenuManagerScript>();
  const Node home = scene->AddChild("Home");
  const Ref<MainMenuScript> menu = home->Add<MainMenuScript>();
  manager->mainMenuScript = menu;
  // Set before the dialogs are built, because the two for friends are handed this field's value
  // further down.
  menu->soundManager = SharedSoundManager();
  AddLogo(home, {0, 386})->SetScale(0.92f);
  AddButtons(*menu);
  BuildCrossPromo(scene, {0, 674});

  manager->m_LoadingScreen = menu->m_LoadingScreen = BuildLoadingScreen(scene);
  manager->selectYourColorScreenScript = menu->selectYourColorScreenScript = BuildComputerSetup(scene, menu);
  manager->gameModeScript = menu->gameModeScript = BuildLocalSetup(scene, menu);
  // The keyboard comes with the local set-up, so this can be read only after `gameModeScript` is
  // set.
  manager->keyBoardCreen = menu->gameModeScript->keyBoardCreen;
  manager->rulesScript = menu->rulesScript = BuildRulesScreen(scene, menu);
  menu->Pipquest_Mode_Screen = BuildPipquestSetup(scene, menu)->node();
  BuildSettingsPanel(scene, *menu);
  manager->enterRoomIdScript = BuildRoomCodeDialog(scene, menu->soundManager);
  // The panel keeps the node of the room code dialog, which must therefore be built first.
  manager->playWithFriendScript = BuildFriendRoomPanel(scene, menu->soundManager, manager->enterRoomIdScript->node());
  menu->m_PlayWithFriendScreen = manager->playWithFriendScript->node();
  BuildHouseAd(scene);
  menu->playerProfileiConScript = BuildProfile(home, scene);
  // Both scripts refer to one coin label, so what either writes to it shows in the same place.
  menu->lbl_FreeCoins = menu->playerProfileiConScript->lbl_FreeCoins;

  // It must start with the scene: its start hides it, which would otherwise undo the first opening.
  manager->selectLanguageScript = menu->selectLanguageScript = BuildLanguageScreen(scene);
  menu->selectLanguageScript->Show();

  manager->exitScreenScript = BuildExitPrompt(scene);
  // The prompt's builder takes no menu, since the splash scene uses it too, so the link back is
  // made afterwards.
  manager->exitScreenScript->mainMenuScript = menu;
  menu->Deeplink_Panel_p1000 = BuildInvitePanel(scene);
}

}  // namespace quillory
