/*
 * Builds the hidden emoji dialog and hands its pieces to the EmojiScreenScript on its root. No
 * cell is made here; the script gets a template instead, whose cell is a button around one sprite.
 */
#include "scenes/emoji_picker.h"

#include "scenes/menu_pieces.h"
#include "scenes/sounds.h"

namespace quillory {
namespace {

constexpr Vec2 kCellSize{160, 150};

void BuildEmojiCell(const Node& cell) {
  constexpr float kTravel = 6;
  cell->SetSize(kCellSize);
  MakeButton(cell, AddSprite(cell, "Emoji_happy")->node(), kTravel);
}

}  // namespace

Ref<EmojiScreenScript> BuildEmojiPicker(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "EmojiPicker", {800, 900}, Tone::Yellow);
  AddSprite(dialog.title->node(), "Icon_Smile", {}, {84, 84})->SetColor(kInk);
  const Ref<EmojiScreenScript> picker = dialog.root->Add<EmojiScreenScript>();
  picker->lbl_Msg = AddLabel(dialog.panel, "Message", {0, 315}, {700, 100}, kNoteText);
  AddPanel(dialog.panel, "Well", Surface::Well, {0, -70}, {700, 650});
  // The view is 640 by 600, inside the 700 by 650 well, and four cells of 160 fill its width
  // exactly.
  picker->m_ScrollView_l3 = AddScrollView(dialog.panel, "Emoji", {0, -70}, kCellSize * 4);
  picker->m_Grid = AddScrollingGrid(picker->m_ScrollView_l3, 4, kCellSize);
  picker->prfb_EmojiItem = {"EmojiCell", BuildEmojiCell};
  picker->m_CloseButton = AddCloseButton(dialog);
  picker->m_OverLay = dialog.scrim;
  picker->soundManager = SharedSoundManager();
  return picker;
}

}  // namespace quillory
