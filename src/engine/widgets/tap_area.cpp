/*
 * Builds a button from a tap area and a face that moves with the press.
 */
#include "engine/widgets/tap_area.h"

namespace quillory {

Ref<TapArea> MakeButton(const Node& button, const Node& face, float travel) {
  Ref<TapArea> area = button->Add<TapArea>();
  area->onPress = [face, travel](bool pressed) {
    // Both moves are relative, so each press needs its release to bring the face back.
    if (face) face->SetPosition(face->position() + Vec2{0, pressed ? -travel : travel});
  };
  return area;
}

}  // namespace quillory
