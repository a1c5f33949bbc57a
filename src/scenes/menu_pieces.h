// The pieces that the menu screens share, on top of the theme's.
#pragma once

#include <string>

#include "menus/choice.h"
#include "scenes/theme.h"

namespace quillory {

// A label that shows a term in the current language.
Ref<Label> AddCaption(const Node& parent, const std::string& term, Vec2 position, Vec2 size, const TextStyle& style);
// A white icon on a coloured disc.
Node AddRoundIcon(const Node& parent, const std::string& icon, Color color, Vec2 position, float side);
Ref<Sprite> AddPawn(const Node& parent, SeatColor color, Vec2 position, float scale = 1);
// The green tick that says "this one".
Node AddTick(const Node& parent, Vec2 position, float side = 60);

// A hidden golden face with a rim, to lie over a white card of this size.
Node AddHighlight(const Node& parent, Vec2 size);
// A white card, for use on paper, that is highlighted and ticked while picked. Put its content on `button`.
Choice AddChoice(const Node& parent, std::string name, Vec2 position, Vec2 size);

// The title of a full screen.
Ref<Label> AddScreenTitle(const Node& screen);
// The arrow at a screen's top left, named "BackButton".
Node AddBackButton(const Node& screen);
// A grid that fills the content of a scroll view.
Ref<Grid> AddScrollingGrid(const Ref<ScrollView>& view, int columns, Vec2 cell_size, Vec2 spacing = {});
// A hidden screen with the logo and an animated "loading".
Node BuildLoadingScreen(const Node& scene);

}  // namespace quillory
