/*
 * Builds the language screen, the exit prompt and the invite panel as node trees under a given
 * parent. The first two get a script whose fields are pointed at the buttons and labels made here,
 * and that script is returned. The invite panel has no such fields, so its root node is returned
 * for the caller to show and hide. Fixed captions are localised here, while the other labels are
 * stored without a text.
 */
#include "scenes/menu_dialogs.h"

#include "base/captions.h"
#include "engine/input.h"
#include "scenes/menu_pieces.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

// Fills an empty node as one row of the list. It is run through `prefbLanguage`, so it must set up
// all that a row needs on the node it is given. The row is its own button and so gets a size of
// its own, apart from the card's.
void BuildLanguageRow(const Node& node) {
  constexpr Vec2 kSize{800, 112};
  AddPanel(node, "Card", Surface::Field, {}, kSize, 32);
  node->SetSize(kSize);
  node->Add<TapArea>();
  const Ref<LanguageScript> row = node->Add<LanguageScript>();
  row->m_SelectLangButton = node;
  AddSprite(node, "Disc", {330, 0}, {56, 56})->SetColor(Color::Hex(0xEBE5FA));
  // The tick hangs on the highlight, so that showing or hiding this one node switches both. With
  // its rim it is 70 across and covers the pale disc of 56 at the same place.
  row->mSelectTick = AddHighlight(node, kSize);
  AddTick(row->mSelectTick, {330, 0});
  row->lbl_Language = AddLabel(node, "Name", {}, {560, 96}, kInkText.Sized(52));
}

}  // namespace

Ref<SelectLanguageScript> BuildLanguageScreen(const Node& parent) {
  const Node root = AddScreen(parent, "LanguageScreen", Layer::Dialog);
  const Ref<SelectLanguageScript> screen = root->Add<SelectLanguageScript>();
  Localize(AddScreenTitle(root), "Language");
  AddSprite(root, "Menu_Online", {-420, 840}, {140, 140});

  const Node board = AddPanel(root, "Board", Surface::Paper, {0, 25}, {940, 1410}, 52)->node();
  screen->m_RulesScroll = AddScrollView(board, "Languages", {0, 4}, {830, 1320});
  // This stores a name and a builder; no row is made yet.
  screen->prefbLanguage = {"LanguageRow", BuildLanguageRow};

  const Button next = AddButton(root, "ContinueButton", Tone::Green, {0, -805}, {620, 160});
  screen->m_SelectLangButton = next.root;
  screen->lbl_Continue = next.label;
  return screen;
}

Ref<ExitScreenScript> BuildExitPrompt(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "ExitPrompt", {860, 740}, Tone::Purple, Layer::Popup);
  const Ref<ExitScreenScript> prompt = dialog.root->Add<ExitScreenScript>();
  AddSprite(dialog.panel, "Emoji_sad", {0, 165}, {190, 190});
  prompt->lbl_Exit = dialog.title;
  prompt->lbl_Msg = AddLabel(dialog.panel, "Message", {0, -40}, {740, 170}, kBodyText);
  const Button yes = AddButton(dialog.panel, "YesButton", Tone::Red, {-195, -240}, {350, 130});
  const Button no = AddButton(dialog.panel, "NoButton", Tone::Green, {195, -240}, {350, 130});
  prompt->m_YesButton = yes.root;
  prompt->lbl_Yes = yes.label;
  prompt->m_NoButton = no.root;
  prompt->lbl_No = no.label;
  prompt->soundManager = SharedSoundManager();
  return prompt;
}

// No button is added here, so whoever holds the returned node has to hide the panel again.
Node BuildInvitePanel(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "InvitePanel", {900, 640}, Tone::Yellow, Layer::Popup);
  dialog.root->Add<KeyShield>();
  Localize(dialog.title, "Play with friends");
  AddSprite(dialog.panel, "Disc", {0, 70}, {270, 270})->SetColor(InfoOf(SeatColor::Yellow).paint);
  AddSprite(dialog.panel, "Menu_Friends", {0, 70}, {250, 250});
  AddCaption(dialog.panel, "Joining your friend's room", {0, -180}, {760, 170}, kBodyText);
  return dialog.root;
}

}  // namespace quillory
