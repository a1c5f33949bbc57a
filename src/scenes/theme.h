// The game's look: its colours and text styles, and the pieces that every screen is put together from.
// Positions are those of a piece's middle in its parent, in canvas units with y up.
#pragma once

#include <string>

#include "base/seat_color.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/text_input.h"

namespace quillory {

inline constexpr Color kInk = Color::Hex(0x2A2456);
inline constexpr Color kSoftInk = Color::Hex(0x6E679E);
inline constexpr Color kGold = Color::Hex(0xFFE680);
inline constexpr Color kLilac = Color::Hex(0xCFC6FF);
inline constexpr Color kPurple = Color::Hex(0x8E54E9);

// On the night backdrop.
inline constexpr TextStyle kTitleText{.size = 72, .shadow = 5};
inline constexpr TextStyle kLightText{.size = 44};
// On paper.
inline constexpr TextStyle kInkText{.size = 46, .color = kInk};
inline constexpr TextStyle kBodyText{.size = 46, .color = kInk, .wraps = true};
inline constexpr TextStyle kNoteText{.size = 38, .color = kSoftInk, .wraps = true};

enum class Tone { Red, Green, Blue, Yellow, Purple, Slate };
Tone ToneOf(SeatColor color);

enum class Surface {
  Glass,    // Dark and see-through, on the backdrop.
  Paper,    // A raised board.
  Well,     // A hollow in paper.
  Field,    // White with a rim.
  White,    // For tinting.
  Outline,  // A white rim, for tinting.
};

// The object is named after the sprite. Without a size it takes the sprite's own.
Ref<Sprite> AddSprite(const Node& parent, const std::string& sprite, Vec2 position = {}, Vec2 size = {});
Ref<Label> AddLabel(const Node& parent, std::string name, Vec2 position, Vec2 size, const TextStyle& style,
                    std::string_view text = "");
// `corner` is the radius of its corners; half the height makes a pill.
Ref<Sprite> AddPanel(const Node& parent, std::string name, Surface surface, Vec2 position, Vec2 size,
                     float corner = 36);
// Keeps an object `inset` units below the top edge, or above the bottom edge, of a parent whose height changes.
void PinToTop(const Node& node, float inset);
void PinToBottom(const Node& node, float inset);

// The night sky, over the whole window.
void AddBackdrop(const Node& parent);
// A hidden page with a backdrop of its own, which covers the scene and blocks it.
Node AddScreen(const Node& parent, std::string name, Layer layer = Layer::Screen);
// Dims and blocks everything under it. It is a tap area.
Node AddScrim(const Node& parent);

struct Button {
  Node root;  // Takes the taps.
  Node face;  // Sinks when pressed; put pictures on this.
  Ref<Label> label;
  Ref<Sprite> icon;
};
// A slab with an empty label, and with a small icon to the left of that if one is named.
Button AddButton(const Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size,
                 const std::string& icon = "");
// A square slab with an icon and no label.
Button AddIconButton(const Node& parent, std::string name, Tone tone, const std::string& icon, Vec2 position,
                     float side = 108);
// A button that is one sprite, such as a sound switch.
Node AddSpriteButton(const Node& parent, std::string name, const std::string& sprite, Vec2 position, Vec2 size = {});

struct Dialog {
  Node root;  // Hidden at first; the dialog's component goes here.
  Node scrim;
  Node panel;  // The parent of the content. The title's ribbon covers its top kDialogHeader units.
  Ref<Label> title;
};
inline constexpr float kDialogHeader = 80;
// A paper panel on a dimmed backdrop, which fades in whenever it is shown.
Dialog AddDialog(const Node& parent, std::string name, Vec2 size, Tone tone = Tone::Purple,
                 Layer layer = Layer::Dialog);
// The cross at the panel's top right corner, named "CloseButton".
Node AddCloseButton(const Dialog& dialog);

Ref<TextInput> AddTextInput(const Node& parent, std::string name, Vec2 position, Vec2 size);
// A scroll view with a thumb to its right.
Ref<ScrollView> AddScrollView(const Node& parent, std::string name, Vec2 position, Vec2 size);

// The dice, the pawn and the game's name: 760 x 480 units.
Node AddLogo(const Node& parent, Vec2 position);

}  // namespace quillory
