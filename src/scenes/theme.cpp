/*
 * Builds the pieces of a screen by hanging nodes with sprites, labels and tap areas on a parent
 * that the caller gives. The pieces nest: a sliced sprite is sized by its corner, two of them make
 * a slab, a slab that can be pressed makes a button, and a dialog uses a slab again for its
 * ribbon. Sprites are found by names put together from a tone or looked up by a surface, so those
 * tables must keep the order of their enums. Pieces are placed from the middle of their parent,
 * which is why half sizes appear throughout the sums.
 */
#include "scenes/theme.h"

#include "base/captions.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr float kLipHeight = 12;
constexpr float kShadowHeight = 9;
// Less than kLipHeight, so that 3 units of the lip still show under a pressed face.
constexpr float kButtonTravel = 9;
constexpr float kButtonCorner = 36;

std::string NameOf(Tone tone) {
  // Indexed by the value of Tone, so both must keep the same order. The names complete sprite
  // names such as "Face_Red".
  constexpr const char* kNames[] = {"Red", "Green", "Blue", "Yellow", "Purple", "Slate"};
  return kNames[static_cast<int>(tone)];
}

Color TextColorOn(Tone tone) { return tone == Tone::Yellow ? kInk : kWhite; }

// The theme's sliced sprites are drawn with corners of kButtonCorner inside a border of `border`.
Ref<Sprite> AddSliced(const Node& parent, const std::string& sprite, Vec2 position, Vec2 size, float corner,
                      float border = 40) {
  Ref<Sprite> added = AddSprite(parent, sprite, position, size);
  // The border shrinks or grows with the corner: for a corner of 18 a border of 40 becomes 20,
  // which draws the art at half its scale.
  added->SetBorder(border * corner / kButtonCorner);
  return added;
}

// A face on a lip, filling the box of `root`. Returns the face.
Node AddSlab(const Node& root, Tone tone) {
  // In a box 200 high the face is 188 high with its middle at 6, so it spans -88 to 100. The lip
  // is 197 high with its middle at -10.5 and spans -109 to 88: its shadow hangs 9 units out of the
  // box.
  const Vec2 size = root->size() - Vec2{0, kLipHeight};
  // A face lower than about 106 units gets smaller corners, so that they never take up its whole
  // side.
  const float corner = std::min(kButtonCorner, size.y * 0.34f);
  AddSliced(root, "Lip_" + NameOf(tone), {0, -(kLipHeight + kShadowHeight) / 2}, size + Vec2{0, kShadowHeight}, corner,
            48);
  return AddSliced(root, "Face_" + NameOf(tone), {0, kLipHeight / 2}, size, corner)->node();
}

Button AddBareButton(const Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size) {
  Button button{parent->AddChild(std::move(name), position, size)};
  button.face = AddSlab(button.root, tone);
  MakeButton(button.root, button.face, kButtonTravel);
  return button;
}

void AddIcon(Button& button, Tone tone, const std::string& icon, Vec2 position, float side) {
  button.icon = AddSprite(button.face, icon, position, {side, side});
  // Sprites named "Icon_" take the colour of the text on the slab; others keep their own colours.
  if (icon.starts_with("Icon_")) button.icon->SetColor(TextColorOn(tone));
}

class FadeIn : public Component {
  static constexpr float kSeconds = 0.15f;

  void OnEnable() override {
    // Alpha goes back to 0 each time, or a dialog shown again would start at the full alpha that
    // the last fade left.
    object().SetAlpha(0);
    TweenAlpha(node(), 1, kSeconds, Ease::Out);
  }
};

}  // namespace

Tone ToneOf(SeatColor color) { return PerColor<Tone>{{Tone::Blue, Tone::Red, Tone::Green, Tone::Yellow}}[color]; }

Ref<Sprite> AddSprite(const Node& parent, const std::string& sprite, Vec2 position, Vec2 size) {
  Ref<Sprite> added = parent->AddChild(sprite, position, size)->Add<Sprite>();
  added->SetSprite(sprite);
  // A size of zero stands for the sprite's own size, so the sprite has to be set first.
  if (size == Vec2{}) added->UseNativeSize();
  return added;
}

Ref<Label> AddLabel(const Node& parent, std::string name, Vec2 position, Vec2 size, const TextStyle& style,
                    std::string_view text) {
  Ref<Label> label = parent->AddChild(std::move(name), position, size)->Add<Label>();
  label->SetStyle(style);
  label->SetText(text);
  return label;
}

Ref<Sprite> AddPanel(const Node& parent, std::string name, Surface surface, Vec2 position, Vec2 size, float corner) {
  // Indexed by the value of Surface, so both must keep the same order.
  constexpr const char* kSprites[] = {"Panel_Glass", "Panel_Paper", "Panel_Well",
                                      "Panel_Field", "Panel_White", "Outline"};
  Ref<Sprite> panel = AddSliced(parent, kSprites[static_cast<int>(surface)], position, size, corner,
                                surface == Surface::Paper ? 56 : 40);
  // AddSliced has named the node after its sprite, so the caller's name replaces that here.
  panel->node()->SetName(std::move(name));
  return panel;
}

void PinToTop(const Node& node, float inset) {
  // The inset is that of the node's middle: with 0, half of the node stands above the edge. Only x
  // is taken from the present position, so set that before pinning.
  node->Add<Anchor>()->Pin({0.5f, 1}, {0.5f, 0.5f}, {node->position().x, -inset});
}

void PinToBottom(const Node& node, float inset) {
  node->Add<Anchor>()->Pin({0.5f, 0}, {0.5f, 0.5f}, {node->position().x, inset});
}

void AddBackdrop(const Node& parent) { AddSprite(parent, "Backdrop")->CoverWindow(); }

Node AddScreen(const Node& parent, std::string name, Layer layer) {
  Node screen = parent->AddChild(std::move(name), {}, kCanvasSize);
  screen->Hide();
  screen->SetLayer(layer);
  screen->Add<TapArea>();
  AddBackdrop(screen);
  return screen;
}

Node AddScrim(const Node& parent) {
  Node scrim = parent->AddChild("Scrim", {}, kCanvasSize);
  scrim->Add<Sprite>()->CoverWindow();
  scrim->SetColor(Color::Hex(0x0D0A2B, 0.72f));
  scrim->Add<TapArea>();
  return scrim;
}

Button AddButton(const Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size, const std::string& icon) {
  constexpr float kPadding = 24;
  Button button = AddBareButton(parent, std::move(name), tone, position, size);
  const float icon_side = icon.empty() ? 0 : std::min(size.y * 0.46f, 72.f);
  const float icon_room = icon.empty() ? 0 : icon_side + 14;
  // The icon's left edge stands 32 units inside the button's. For a button of 500 x 100 the icon
  // is 46 wide and its middle is at 32 + (46 - 500) / 2 = -195.
  if (!icon.empty()) AddIcon(button, tone, icon, {kPadding + 8 + (icon_side - size.x) / 2, 0}, icon_side);
  // The text grows with the button between heights of about 95 and 168 and keeps to 36 or 64
  // beyond them.
  const TextStyle style{.size = std::clamp(size.y * 0.38f, 36.f, 64.f), .color = TextColorOn(tone), .wraps = true};
  // The label moves right by half of what the icon takes. In the same button of 500 x 100 that is
  // 60 units, so the label is 392 wide around x = 30 and ends 24 units before the right edge.
  button.label = AddLabel(button.face, "Caption", {icon_room / 2, 0},
                          {size.x - 2 * kPadding - icon_room, size.y - kLipHeight - 14}, style);
  return button;
}

Button AddIconButton(const Node& parent, std::string name, Tone tone, const std::string& icon, Vec2 position,
                     float side) {
  // With a side of 108 the box is 114 high, of which the lip takes 12 and the face 102.
  Button button = AddBareButton(parent, std::move(name), tone, position, {side, side + kLipHeight / 2});
  AddIcon(button, tone, icon, {}, side * 0.54f);
  return button;
}

Node AddSpriteButton(const Node& parent, std::string name, const std::string& sprite, Vec2 position, Vec2 size) {
  Node button = AddSprite(parent, sprite, position, size)->node();
  button->SetName(std::move(name));
  // The sprite is root and face at once, so what takes the tap also sinks, by half the usual
  // travel as there is no lip.
  MakeButton(button, button, kButtonTravel / 2);
  return button;
}

Dialog AddDialog(const Node& parent, std::string name, Vec2 size, Tone tone, Layer layer) {
  Dialog dialog{parent->AddChild(std::move(name), {}, kCanvasSize)};
  dialog.root->Hide();
  dialog.root->SetLayer(layer);
  dialog.root->Add<FadeIn>();
  dialog.scrim = AddScrim(dialog.root);
  dialog.panel = AddPanel(dialog.root, "Panel", Surface::Paper, {}, size, 52)->node();
  // Stops taps on bare paper from reaching the scrim behind it, which has a tap area of its own.
  dialog.panel->Add<TapArea>();

  // The ribbon leaves 130 units free on either side, and more once the panel is wider than 940: a
  // panel of 860 gets 600, one of 960 gets 680.
  const Vec2 ribbon_size{std::min(size.x - 260, 680.f), 132};
  Node ribbon = dialog.panel->AddChild("Ribbon", {}, ribbon_size);
  PinToTop(ribbon, 0);
  dialog.title = AddLabel(AddSlab(ribbon, tone), "Title", {}, ribbon_size - Vec2{56, 26},
                          {.size = 58, .color = TextColorOn(tone), .wraps = true});
  return dialog;
}

Node AddCloseButton(const Dialog& dialog) {
  Node close =
      AddIconButton(dialog.panel, "CloseButton", Tone::Red, "Icon_Close", {dialog.panel->size().x / 2 - 40, 0}, 100)
          .root;
  // Keeps the x given above and replaces the y of 0. The button is 100 wide with its middle 40
  // inside the panel's edge, so it juts out by 10.
  PinToTop(close, 12);
  return close;
}

// Text starts at the start of the field, the right in a language written from right to left, so that the caret of an
// empty one stands there too, just before the placeholder, and not across it.
Ref<TextInput> AddTextInput(const Node& parent, std::string name, Vec2 position, Vec2 size) {
  constexpr float kCaretRoom = 14;  // Between the caret of an empty field and its placeholder.
  Node field = AddPanel(parent, std::move(name), Surface::Field, position, size, 28)->node();
  field->Add<TapArea>();
  const Vec2 room = size - Vec2{48, 12};
  const TextStyle style = kInkText.Sized(std::min(size.y * 0.48f, 56.f));
  Ref<Label> placeholder =
      AddLabel(field, "Placeholder", {}, room - Vec2{kCaretRoom, 0}, style.Colored(Color::Hex(0xB3ACD6)));
  Ref<Label> label = AddLabel(field, "Value", {}, room, style.Cuttable());
  Ref<TextInput> input = field->Add<TextInput>();
  input->placeholder = placeholder;
  input->label = label;
  FollowLanguage(field, [label, placeholder] {
    const bool from_right = IsRightToLeft();
    const Align start = from_right ? Align::Right : Align::Left;
    // Starts from the label's present style, so that its size, colour and cutting survive and only
    // the alignment changes.
    label->SetStyle(label->style().Aligned(start));
    placeholder->SetStyle(placeholder->style().Aligned(start));
    // Half the caret's room is enough: the placeholder is 14 narrower than the value, so a shift
    // of 7 leaves 14 free at the start and none at the end.
    placeholder->node()->SetPosition({(from_right ? -1.f : 1.f) * kCaretRoom / 2, 0});
  });
  return input;
}

Ref<ScrollView> AddScrollView(const Node& parent, std::string name, Vec2 position, Vec2 size) {
  Ref<ScrollView> view = ScrollView::Create(parent, std::move(name), position, size);
  // The thumb is a child of the parent and not of the view, 8 units clear of its right edge. Its
  // corner is half its width, which makes it a pill.
  Ref<Sprite> thumb = AddPanel(parent, "Thumb", Surface::White, position + Vec2{size.x / 2 + 14, 0}, {12, 160}, 6);
  thumb->SetColor(Color::Hex(0xB9A6EE));
  view->SetThumb(thumb->node());
  return view;
}

Node AddLogo(const Node& parent, Vec2 position) {
  Node logo = parent->AddChild("GameLogo", position, {760, 480});
  AddSprite(logo, "Logo", {0, 110});
  AddLabel(logo, "GameName", {0, -115}, {760, 250}, {.size = 190, .shadow = 12}, "Quillory");
  return logo;
}

}  // namespace quillory
