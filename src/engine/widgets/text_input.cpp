/*
 * Keeps the text and a caret, a byte offset that must stay on a character boundary, and ends each
 * change with Refresh, which shows both. Focus is one reference held by the app's input, so at
 * most one text input has it.
 */
#include "engine/widgets/text_input.h"

#include <glib.h>

#include "engine/app.h"
#include "engine/text.h"

namespace quillory {
namespace {

size_t CharacterBefore(const std::string& text, size_t at) {
  // The ends are handled apart because GLib's steps do not check for them.
  return at == 0 ? 0 : g_utf8_prev_char(text.c_str() + at) - text.c_str();
}

size_t CharacterAfter(const std::string& text, size_t at) {
  return at == text.size() ? at : g_utf8_next_char(text.c_str() + at) - text.c_str();
}

}  // namespace

void TextInput::OnWake() {
  OnTap(node(), [this] { SetFocused(true); });
}

void TextInput::SetValue(std::string_view value) {
  value_ = PlainLine(value);
  // The old offset could lie outside the new text or inside a character.
  caret_ = value_.size();
  Refresh();
}

bool TextInput::IsFocused() const { return App::Current().input().focus_.get() == this; }

void TextInput::SetFocused(bool focused) {
  Ref<TextInput>& focus = App::Current().input().focus_;
  if (focused && IsShown()) {
    // The focus has already moved when the previous input refreshes, so that one drops its caret.
    if (Ref<TextInput> previous = std::exchange(focus, this)) previous->Refresh();
  } else if (IsFocused()) {
    focus = nullptr;
  }
  Refresh();
}

void TextInput::Insert(std::string_view text) {
  // The text is cleaned first, so that dropped characters use up no room. With 198 characters
  // present, 2 more fit.
  const std::string clean = FirstCharacters(PlainLine(text), kLongestTypedLine - CharacterCount(value_));
  value_.insert(caret_, clean);
  caret_ += clean.size();
  Refresh();
}

void TextInput::Edit(Key key) {
  switch (key) {
    case Key::Left: caret_ = CharacterBefore(value_, caret_); break;
    case Key::Right: caret_ = CharacterAfter(value_, caret_); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = value_.size(); break;
    case Key::Backspace:
      if (caret_ == 0) break;
      // After this step back, Backspace is the same as Delete. Behind a two-byte "é" the caret
      // moves back 2 bytes, and those are erased.
      caret_ = CharacterBefore(value_, caret_);
      [[fallthrough]];
    case Key::Delete: value_.erase(caret_, CharacterAfter(value_, caret_) - caret_); break;
    case Key::Enter:
      // The copy keeps the handler alive even if it replaces onSubmit while it runs.
      if (const Action<> submit = onSubmit) submit();
      break;
    case Key::Space:  // The blank itself arrives as text.
    case Key::Back: break;
  }
  Refresh();
}

void TextInput::Refresh() {
  if (!label) return;
  label->SetText(value_);
  label->SetCaret(IsFocused() ? std::optional(caret_) : std::nullopt);
  if (placeholder) placeholder->SetActive(value_.empty());
}

}  // namespace quillory
