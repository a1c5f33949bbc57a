// Plain text that shrinks, and wraps if allowed, to stay inside its object's box. It is never read as markup.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widget.h"

namespace quillory {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 44;  // Canvas units to the em.
  Color color = kWhite;
  // Wrapped right-to-left text swaps left and right.
  Align align = Align::Centre;
  bool wraps = false;
  bool startsAtTop = false;
  // Text that still does not fit at its smallest ends in an ellipsis. For names that is no mistake of the layout.
  bool mayBeCut = false;
  // How far below the text its shadow falls; 0 for none.
  float shadow = 0;

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
  constexpr TextStyle FromTop() const { return With(&TextStyle::startsAtTop, true); }
  constexpr TextStyle Cuttable() const { return With(&TextStyle::mayBeCut, true); }

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

class Label : public Widget {
 public:
  struct Piece {
    std::string text;
    std::optional<Color> color;
  };
  // Bytes of the text that have a colour of their own.
  struct Span {
    size_t begin;
    size_t end;
    Color color;
    friend bool operator==(const Span&, const Span&) = default;
  };

  Label() : Widget(Kind::Label) {}

  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetPieces(const std::vector<Piece>& pieces);
  const std::vector<Span>& spans() const { return spans_; }

  // Counts from the number shown to `value`.
  void CountTo(int value, float seconds);

  // The byte before which a caret is drawn.
  std::optional<size_t> caret() const { return caret_; }
  void SetCaret(std::optional<size_t> caret) { Change(caret_, caret); }

 private:
  TextStyle style_;
  std::string text_;
  std::vector<Span> spans_;
  std::optional<size_t> caret_;
};

}  // namespace quillory
