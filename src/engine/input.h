// Takes the host's pointer and key events and, inside the next frame, delivers them to the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"

namespace quillory {

class KeyShield;
class TextInput;

enum class Key { Back, Space, Enter, Backspace, Delete, Left, Right, Home, End };

// Whether the key went down in this frame, and no text input or shield took it.
bool KeyPressed(Key key);

class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  // From the host; points are in canvas units.
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  void Wheel(Vec2 point, float notches);
  void PressKey(Key key);
  // Typed or pasted.
  void TypeText(std::string text);
  bool WantsText() const { return static_cast<bool>(focus_); }

  // The tap area that a finger at this point would touch.
  Ref<TapArea> TopmostAt(Vec2 point) const;

  void Dispatch();
  // Forgets the finger that is down, without a tap, and the events not yet delivered.
  void Cancel();

 private:
  friend class KeyShield;
  friend class TextInput;
  friend bool KeyPressed(Key key);

  void OnDown(Vec2 point);
  void OnMove(Vec2 point);
  void OnUp(Vec2 point);
  void OnKey(Key key);
  void LetGo();
  void Hover(const Ref<TapArea>& area);
  void SetSunk(bool sunk);

  Stage& stage_;
  std::vector<Action<>> queue_;
  std::vector<Key> pressed_keys_;
  std::vector<Ref<KeyShield>> shields_;
  Ref<TextInput> focus_;

  bool is_down_ = false;
  bool is_sunk_ = false;
  Vec2 down_at_;
  Vec2 last_at_;
  Ref<TapArea> pressed_;
  Ref<TapArea> hovered_;
  Ref<TapArea> last_lift_listener_;
  Ref<TapArea> dragged_;
};

// While its object is shown, no key reaches the scene below; the back key goes to the shield shown last.
class KeyShield : public Component {
 public:
  Action<> onBack;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quillory
