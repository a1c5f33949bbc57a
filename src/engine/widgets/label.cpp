/*
 * Keeps a label's text as valid UTF-8, with coloured spans that are byte offsets into exactly that
 * text.
 */
#include "engine/widgets/label.h"

#include <charconv>

#include "engine/text.h"
#include "engine/tween.h"

namespace quillory {

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  object().Repaint();
}

void Label::SetText(std::string_view text) {
  // Old offsets mean nothing in a new text.
  Change(spans_, {});
  if (text != text_) Change(text_, ValidUtf8(text));
}

void Label::SetPieces(const std::vector<Piece>& pieces) {
  std::string text;
  std::vector<Span> spans;
  for (const Piece& piece : pieces) {
    const size_t begin = text.size();
    text += ValidUtf8(piece.text);
    // Offsets are taken after the repair, which can change a piece's length. A plain "ab" before a
    // coloured "cd" gives the span 2 to 4.
    if (piece.color) spans.push_back({begin, text.size(), *piece.color});
  }
  Change(text_, std::move(text));
  Change(spans_, std::move(spans));
}

void Label::CountTo(int value, float seconds) {
  int shown = 0;
  // Text that does not begin with a number leaves this at 0.
  std::from_chars(text_.data(), text_.data() + text_.size(), shown);
  TweenValue(node(), shown, value, seconds, [this](double count) { SetText(std::to_string(std::lround(count))); });
}

}  // namespace quillory
