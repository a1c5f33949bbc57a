/*
 * Builds the letter keyboard and points the fields of its KeyBoardCreen at the keys, the name
 * field and the avatar. The panel with all the keys hangs on the "Slider" node, so moving that
 * node moves them together, while the scrim stays on the root. Letter keys are told apart by their
 * row and their number in it, and the other keys have fields of their own.
 */
#include "scenes/name_keyboard.h"

#include "base/captions.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

// Ten keys of 96 and nine gaps of 8 make the top row 1032 wide. The bottom row of word keys spans
// the same width, so the two need changing together.
constexpr Vec2 kKeySize{96, 116};
constexpr float kKeyGap = 8;

Node AddLetterRow(const Node& panel, std::string name, std::string_view letters, Vec2 position) {
  const Node row = panel->AddChild(std::move(name), position);
  // Numbers count from 1 again in each row and follow the order of the letters: in "QWERTYUIOP", E
  // gets `KeyName(3)`.
  for (int number = 1; char letter : letters) {
    const Button key = AddButton(row, KeyBoardCreen::KeyName(number++), Tone::Purple, {}, kKeySize);
    key.label->node()->SetSize({80, 90});
    key.label->SetStyle(kLightText.Sized(54));
    key.label->SetText(std::string(1, letter));
  }
  const Ref<Table> table = row->Add<Table>();
  table->isRow = true;
  table->spacing = kKeyGap;
  // The keys are all made at the row's origin, so the table can spread them out only after the
  // loop has added the last one.
  table->Reposition();
  return row;
}

// The term is both the caption's key and the start of the node's name: "Done" gives "DoneKey".
Node AddWordKey(const Node& panel, const std::string& term, Tone tone, float x, float width) {
  const Button key = AddButton(panel, term + "Key", tone, {x, -262}, {width, kKeySize.y});
  Localize(key.label, term);
  return key.root;
}

}  // namespace

Ref<KeyBoardCreen> BuildNameKeyboard(const Node& parent) {
  const Node root = parent->AddChild("Keyboard");
  root->Hide();
  root->SetLayer(Layer::Dialog);
  AddScrim(root);
  const Ref<KeyBoardCreen> keyboard = root->Add<KeyBoardCreen>();
  keyboard->m_KeyBoardContainer = root->AddChild("Slider");
  const Vec2 size{kCanvasSize.x, KeyBoardCreen::kHeight};
  // This height puts the panel's lower edge on the canvas's lower edge, whatever `kHeight` is.
  const Node panel =
      AddPanel(keyboard->m_KeyBoardContainer, "Panel", Surface::Paper, {0, (size.y - kCanvasSize.y) / 2}, size, 44)
          ->node();

  constexpr float kNameY = 262;
  keyboard->spr_Avatar = AddSprite(panel, "RedHud", {-458, kNameY});
  const Node field = AddPanel(panel, "Field", Surface::Field, {-54, kNameY}, {660, 112}, 28)->node();
  keyboard->lbl_Playername = AddLabel(field, "Name", {}, {610, 96}, kInkText.Sized(58).Cuttable());
  keyboard->m_DoneButton1 = AddIconButton(panel, "DoneButton", Tone::Green, "Icon_Check", {346, kNameY}, 104).root;
  keyboard->m_ClosedButtom = AddIconButton(panel, "CloseButton", Tone::Red, "Icon_Close", {464, kNameY}, 104).root;

  keyboard->m_Row1 = AddLetterRow(panel, "Row1", "QWERTYUIOP", {0, 122});
  keyboard->m_Row2 = AddLetterRow(panel, "Row2", "ASDFGHJKL", {0, -6});
  // Shifted left to make room for the backspace key: seven keys take 720, so the row ends at 308,
  // and that key begins at 317.
  keyboard->m_Row3 = AddLetterRow(panel, "Row3", "ZXCVBNM", {-52, -134});
  keyboard->m_CLRButton1 = AddIconButton(panel, "BackspaceKey", Tone::Slate, "Icon_Backspace", {372, -134}, 110).root;
  keyboard->m_CLRButton2 = AddWordKey(panel, "Delete", Tone::Slate, -381, 270);
  keyboard->m_SpaceButton = AddWordKey(panel, "Space", Tone::Purple, 0, 468);
  keyboard->m_DoneButton2 = AddWordKey(panel, "Done", Tone::Green, 381, 270);
  return keyboard;
}

}  // namespace quillory
