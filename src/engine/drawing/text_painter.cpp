/*
 * Fits a label's text into its box with Pango and draws it with Cairo. Fit lays the text out in
 * canvas units, shrinks it until it fits or reaches a lower limit, cuts it if it is still too
 * large, then places it. Paint scales that result to pixels and draws shadow, text and caret into
 * a bitmap, while Check reports problems from the same Fit without drawing. Both work on the Pango
 * context that the constructor sets up, whose unhinted metrics let one layout serve any scale.
 */
#include "engine/drawing/text_painter.h"

#include <pango/pangocairo.h>

#include "engine/drawing/raster.h"
#include "engine/widgets/label.h"

namespace quillory {
namespace {

constexpr const char* kFont = "Quicksand, Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Bold";
// The limit for text that may not be cut. Text that may be cut stops shrinking sooner, at the
// share below, and is then cut.
constexpr float kSmallestShare = 0.5f;  // Of the style's size.
constexpr float kSmallestCuttableShare = 0.7f;
constexpr float kShrinkStep = 0.95f;
constexpr float kBaselineBelowMiddle = 0.35f;  // Ems; puts capitals in the middle of the box.
constexpr float kCaretWidth = 4;
constexpr Color kShadowColor = Color::Hex(0x17133F, 0.55f);

using LayoutHandle = Handle<PangoLayout, g_object_unref>;

float Units(int pango_units) { return static_cast<float>(pango_units) / PANGO_SCALE; }
int PangoUnits(float units) { return static_cast<int>(units * PANGO_SCALE); }

// In ems. Scripts that stack marks above and below their letters need more air than Latin.
float LineHeight(const std::string& text) {
  // These are first bytes of UTF-8 sequences. Continuation bytes end at 0xBF, so they cannot be
  // mistaken for one. The Hebrew letter U+05D0 starts with 0xD7 and counts as tall, while an
  // accented Latin letter starting with 0xC3 does not. One such byte gives the whole text the
  // larger height.
  constexpr unsigned char kFirstTallLeadByte = 0xD6, kLastTallLeadByte = 0xE0;  // Hebrew to the Indic scripts.
  const bool tall = std::any_of(text.begin(), text.end(), [](unsigned char byte) {
    return byte >= kFirstTallLeadByte && byte <= kLastTallLeadByte;
  });
  return tall ? 1.5f : 1.27f;
}

// The text, laid out in canvas units so that it breaks alike at every window size.
struct FittedText {
  LayoutHandle layout;
  float size = 0;
  bool is_cut = false;
  PangoRectangle ink{};
  PangoRectangle logical{};
  Vec2 origin;  // Of the layout, from the middle of the box, y down.

  // Sets font, line height and span colours anew and measures again, so `ink` and `logical` match
  // `size` afterwards. Fits and Place read those extents, so this must run before them. At size
  // 40, Latin lines stand 50.8 units apart.
  void SetSize(const Label& label, float new_size) {
    size = new_size;
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(kFont));
    pango_font_description_set_absolute_size(font.get(), PangoUnits(size));
    pango_layout_set_font_description(layout.get(), font.get());

    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(PangoUnits(size * LineHeight(label.text()))));
    for (const Label::Span& span : label.spans()) {
      // Takes a channel from 0 to 1 to Pango's 16 bits, so 0.5 becomes 32767.
      const auto channel = [](float value) { return static_cast<guint16>(value * 65535); };
      PangoAttribute* color =
          pango_attr_foreground_new(channel(span.color.r), channel(span.color.g), channel(span.color.b));
      // Pango counts in bytes of the UTF-8 text and leaves out the end index, so the span's bounds
      // must be byte offsets too.
      color->start_index = static_cast<guint>(span.begin);
      color->end_index = static_cast<guint>(span.end);
      // The list takes over the attribute, so nothing here frees it.
      pango_attr_list_insert(attributes.get(), color);
    }
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_get_extents(layout.get(), &ink, &logical);
  }

  bool IsOneLine() const { return pango_layout_get_line_count(layout.get()) == 1; }

  // Up to one unit too much still counts as fitting. One line is judged by its ink, because its
  // logical height includes the line spacing: at size 36 that is about 45.7 units, too much for a
  // box of 40 even when the letters themselves fit.
  bool Fits(Vec2 box) const {
    return Units(logical.width) <= box.x + 1 && Units(IsOneLine() ? ink.height : logical.height) <= box.y + 1;
  }

  // Paragraphs below the box are left out without an ellipsis.
  bool HasLostParagraphs() const {
    const PangoLayoutLine* last =
        pango_layout_get_line_readonly(layout.get(), pango_layout_get_line_count(layout.get()) - 1);
    // This is the byte just after the last line laid out. For "a\nb" with the second paragraph
    // dropped it is the line break at index 1; with nothing dropped it is the closing null.
    return pango_layout_get_text(layout.get())[last->start_index + last->length] != '\0';
  }

  void Cut(Vec2 box, bool wraps) {
    // Asked before the width is set, since the width could break a single line into several.
    const bool takes_lines = wraps || !IsOneLine();
    pango_layout_set_width(layout.get(), PangoUnits(box.x));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // A positive height lets the text fill as many lines as the box holds; -1 keeps one line per
    // paragraph.
    pango_layout_set_height(layout.get(), takes_lines ? PangoUnits(box.y) : -1);
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_get_extents(layout.get(), &ink, &logical);
    // The last test catches text that is too tall even after cutting, as Pango keeps at least one
    // line however low the box is.
    is_cut = pango_layout_is_ellipsized(layout.get()) || HasLostParagraphs() || !Fits(box);
  }

  void Place(const TextStyle& style, Vec2 box) {
    const float share = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
    // Wrapped text is aligned by Pango within the box's width, so its origin is the left edge.
    // Other text is moved here: 120 units centred in a box of 200 start at -100 + 0.5 * 80 = -60.
    // Taking off logical.x undoes the offset that Pango's own alignment adds once Cut has set a
    // width.
    origin.x = style.wraps ? -box.x / 2 : -box.x / 2 + share * (box.x - Units(logical.width)) - Units(logical.x);
    if (style.startsAtTop) {
      origin.y = -box.y / 2 - Units(logical.y);
    } else if (IsOneLine()) {
      // The baseline depends on the size alone, 14 units below the middle at size 40, so labels of
      // one size line up whatever letters they hold.
      origin.y = kBaselineBelowMiddle * size - Units(pango_layout_get_baseline(layout.get()));
    } else {
      origin.y = -Units(logical.y) - Units(logical.height) / 2;
    }
  }
};

FittedText Fit(PangoContext* context, const Label& label) {
  const TextStyle& style = label.style();
  const Vec2 box = label.node()->size();
  FittedText text{LayoutHandle(pango_layout_new(context))};
  PangoLayout* layout = text.layout.get();
  pango_layout_set_text(layout, label.text().c_str(), static_cast<int>(label.text().size()));
  pango_layout_set_alignment(layout, style.align == Align::Left     ? PANGO_ALIGN_LEFT
                                     : style.align == Align::Centre ? PANGO_ALIGN_CENTER
                                                                    : PANGO_ALIGN_RIGHT);
  // The wrap mode is still Pango's default, which breaks between words. A word wider than the box
  // therefore fails Fits and shrinks the text; it is split only if Cut is reached.
  if (style.wraps) pango_layout_set_width(layout, PangoUnits(box.x));

  // The loop below takes off 5% a step and stops exactly at this size: from 40 through 38 and 36.1
  // down to 20, or to 28 when the text may be cut.
  const float smallest = style.size * (style.mayBeCut ? kSmallestCuttableShare : kSmallestShare);
  text.SetSize(label, style.size);
  while (!text.Fits(box) && text.size > smallest) text.SetSize(label, std::max(text.size * kShrinkStep, smallest));
  if (!text.Fits(box)) text.Cut(box, style.wraps);
  text.Place(style, box);
  return text;
}

void SetSource(cairo_t* cr, Color color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

}  // namespace

// Defined here to keep Pango out of the header. The default font map belongs to Pango; only the
// context is released.
struct TextPainter::Fonts {
  Handle<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

TextPainter::TextPainter() : fonts_(std::make_unique<Fonts>()) {
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  // Without hinting, and without the rounding of glyph positions turned off below, widths grow
  // evenly with the scale. Otherwise a layout measured in units would not match what is drawn in
  // pixels.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts_->context.get(), false);
}

// Defined where Fonts is complete, as unique_ptr needs in order to delete it.
TextPainter::~TextPainter() = default;

PaintedText TextPainter::Paint(const Label& label, float pixels_per_unit) {
  const FittedText text = Fit(fonts_->context.get(), label);
  const float shadow = label.style().shadow;
  // Room for a caret at the edge of the text and for the shadow, which falls downwards.
  const Vec2 margin{kCaretWidth * 2, kCaretWidth * 2 + shadow};
  // Ink can reach past the logical box, and the logical box past the ink, so the bitmap covers
  // both.
  const Vec2 low{Units(std::min(text.ink.x, text.logical.x)), Units(std::min(text.ink.y, text.logical.y))};
  const Vec2 high{Units(std::max(text.ink.x + text.ink.width, text.logical.x + text.logical.width)),
                  Units(std::max(text.ink.y + text.ink.height, text.logical.y + text.logical.height))};
  const Vec2 corner = (text.origin + low - margin) * pixels_per_unit;
  // Rounded down to whole pixels so that the bitmap can be placed without resampling. The fraction
  // stays inside it: a corner at -60.3 becomes -61, and the content starts 0.7 pixels in.
  const Vec2 top_left{std::floor(corner.x), std::floor(corner.y)};
  const Vec2 extent = (high - low + margin * 2) * pixels_per_unit;

  // One extra pixel makes up for the truncation and one for that shift: 100.6 pixels starting 0.7
  // in end at 101.3 and need the 102 made here.
  const Raster raster(static_cast<int>(extent.x) + 2, static_cast<int>(extent.y) + 2);
  cairo_t* cr = raster.context();
  // Cairo applies the latest transform to a point first: the origin in units, then the scale, then
  // the shift in whole pixels.
  cairo_translate(cr, -top_left.x, -top_left.y);
  cairo_scale(cr, pixels_per_unit, pixels_per_unit);
  cairo_translate(cr, text.origin.x, text.origin.y);
  const auto draw = [&](Color color, float drop) {
    SetSource(cr, color);
    cairo_move_to(cr, 0, drop);
    pango_cairo_show_layout(cr, text.layout.get());
  };
  if (shadow > 0) draw(kShadowColor, shadow);
  // Painted at full opacity; the alpha of the label's colour is not part of the bitmap.
  draw({label.color().r, label.color().g, label.color().b, 1}, 0);

  if (label.caret()) {
    PangoRectangle caret;
    // A caret index past the end is drawn at the end of the text.
    const size_t index = std::min(*label.caret(), label.text().size());
    pango_layout_get_cursor_pos(text.layout.get(), static_cast<int>(index), &caret, nullptr);
    const float baseline = Units(pango_layout_get_baseline(text.layout.get()));
    // At size 40 the caret runs from 34 units above the baseline to 6 below.
    cairo_rectangle(cr, Units(caret.x), baseline - 0.85f * text.size, kCaretWidth, text.size);
    cairo_fill(cr);
  }
  return {raster.ToBitmap(), top_left};
}

TextProblems TextPainter::Check(const Label& label) {
  const FittedText text = Fit(fonts_->context.get(), label);
  // A cut is a problem only where the style does not allow it.
  return {pango_layout_get_unknown_glyphs_count(text.layout.get()), text.is_cut && !label.style().mayBeCut};
}

}  // namespace quillory
