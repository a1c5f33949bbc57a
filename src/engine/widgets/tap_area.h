// Makes its object's box touchable. An area without handlers just blocks what lies under it.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class TapArea : public Component {
 public:
  // A switched-off area lets touches through.
  bool enabled = true;

  // Pressed and released on this area.
  Action<Node> onTap;
  // True while the finger that pressed the area is on it.
  Action<bool> onPress;

  // A finger that is down comes onto the area, or goes off it.
  Action<> onEnter;
  Action<> onExit;
  // The finger is lifted, and of the areas that listen for that, this one was touched last.
  Action<> onLift;

  // Dragging takes over from taps on this area and on those below its object.
  Action<Vec2> onDrag;
  Action<> onDragEnd;
  Action<float> onWheel;
};

// Makes `button` a tap area whose `face` sinks by `travel` units while it is pressed.
Ref<TapArea> MakeButton(const Node& button, const Node& face, float travel);

}  // namespace quillory
