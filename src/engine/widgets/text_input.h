// One plain line of editable text in any script (see PlainLine). A tap on its object's TapArea gives it the keyboard.
#pragma once

#include "engine/input.h"
#include "engine/widgets/label.h"

namespace quillory {

class TextInput : public Component {
 public:
  Ref<Label> label;
  // Shown while there is no text; may be unset.
  Ref<Label> placeholder;
  // Enter was pressed.
  Action<> onSubmit;

  const std::string& value() const { return value_; }
  void SetValue(std::string_view value);
  void SetPlaceholder(std::string_view text) { placeholder->SetText(text); }

  bool IsFocused() const;
  void SetFocused(bool focused);

 private:
  friend class Input;

  void OnWake() override;
  void OnDisable() override { SetFocused(false); }

  void Insert(std::string_view text);
  void Edit(Key key);
  void Refresh();

  std::string value_;
  size_t caret_ = 0;  // A byte offset.
};

}  // namespace quillory
