/*
 * Paints a sprite from its SVG, or a ready bitmap, into a new bitmap. Both Paint methods go
 * through PaintShape, which clips a raster to the filled wedge, lets the caller's function draw
 * into it, and then turns the finished pixels. Parsed documents are kept by name for later calls.
 * When a sprite's description or document cannot be had, nothing is drawn and the result stays
 * transparent.
 */
#include "engine/drawing/sprite_painter.h"

#include <librsvg/rsvg.h>

#include <array>

#include "engine/assets.h"
#include "engine/drawing/raster.h"
#include "engine/log.h"

namespace quillory {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// Draws the whole document stretched over a box.
void DrawDocument(cairo_t* cr, RsvgHandle* document, Vec2 native, Vec2 origin, Vec2 size) {
  cairo_save(cr);
  cairo_translate(cr, origin.x, origin.y);
  // librsvg keeps a document's proportions within its viewport, so the viewport stays at the
  // native size and the stretching is left to Cairo.
  cairo_scale(cr, size.x / native.x, size.y / native.y);
  const RsvgRectangle viewport{0, 0, native.x, native.y};
  rsvg_handle_render_document(document, cr, &viewport, nullptr);
  cairo_restore(cr);
}

// Copies the box `from_size` at `from` of the source over the box `size` at `to`.
void CopyStretched(cairo_t* cr, const Raster& source, Vec2 from, Vec2 from_size, Vec2 to, Vec2 size) {
  // The middle of a sliced box can shrink to nothing: width 1 with border 1 gives cuts at 0, 1, 0
  // and 1, so the middle is -1 wide and is skipped.
  if (size.x <= 0 || size.y <= 0) return;
  const Handle<cairo_surface_t, cairo_surface_destroy> part(
      cairo_surface_create_for_rectangle(source.surface(), from.x, from.y, from_size.x, from_size.y));
  cairo_save(cr);
  cairo_rectangle(cr, to.x, to.y, size.x, size.y);
  cairo_clip(cr);
  cairo_translate(cr, to.x, to.y);
  cairo_scale(cr, size.x / from_size.x, size.y / from_size.y);
  cairo_set_source_surface(cr, part.get(), 0, 0);
  // Samples past the part repeat its edge pixels; otherwise they would be transparent and the
  // seams between slices could show.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The corners keep their shape, the edges and the middle stretch. A box too small for the border gets a thinner one.
void DrawSliced(cairo_t* cr, RsvgHandle* document, const SpriteInfo& info, float border_pixels, Vec2 size) {
  // A border of 12.4 pixels becomes 12, but in a box 10 wide it becomes 5, so that the two sides
  // just meet.
  const float border = std::max(1.f, std::floor(std::min({border_pixels + 0.5f, size.x / 2, size.y / 2})));
  const Vec2 scaled = info.size * (border / info.slice);
  // At least one pixel is left between the borders, or CopyStretched would divide by zero: border
  // 12 makes the source 25 or more each way.
  const Vec2 whole{std::max(std::round(scaled.x), 2 * border + 1), std::max(std::round(scaled.y), 2 * border + 1)};
  const Raster source(static_cast<int>(whole.x), static_cast<int>(whole.y));
  DrawDocument(source.context(), document, info.size, {}, whole);

  const auto cuts = [&](Vec2 box) {
    return std::array<Vec2, 4>{{{}, {border, border}, box - Vec2{border, border}, box}};
  };
  const auto from = cuts(whole), to = cuts(size);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto corner = [&](const auto& cut, int step) { return Vec2{cut[column + step].x, cut[row + step].y}; };
      CopyStretched(cr, source, corner(from, 0), corner(from, 1) - corner(from, 0), corner(to, 0),
                    corner(to, 1) - corner(to, 0));
    }
  }
}

void ClipToWedge(cairo_t* cr, Vec2 size, int percent) {
  cairo_move_to(cr, size.x / 2, size.y / 2);
  // Cairo's angles run clockwise from the right, so the wedge starts at the top, and 25 percent
  // ends at angle 0. With the diagonal as its radius the arc lies beyond the corners.
  cairo_arc(cr, size.x / 2, size.y / 2, size.Length(), -kQuarterTurn, kQuarterTurn * (4 * percent / 100.0 - 1));
  cairo_clip(cr);
}

Bitmap TurnedAnticlockwise(const Bitmap& upright) {
  Bitmap turned{upright.height, upright.width};
  turned.pixels.reserve(upright.pixels.size());
  // The rightmost column becomes the top row: a 2 by 1 picture A B turns into B above A.
  for (int column = upright.width - 1; column >= 0; --column) {
    for (int row = 0; row < upright.height; ++row)
      turned.pixels.push_back(upright.pixels[row * upright.width + column]);
  }
  return turned;
}

// Calls `draw` with a context and the size to fill, and clips and turns the result as the shape asks.
template <class Draw>
Bitmap PaintShape(const SpriteShape& shape, Draw draw) {
  const Vec2 size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
  const Raster raster(shape.width, shape.height);
  // The clip must be set before drawing, as it does not touch pixels already painted.
  if (shape.fillPercent < 100) ClipToWedge(raster.context(), size, shape.fillPercent);
  draw(raster.context(), size);
  // Turned as pixels: librsvg leaves shapes out when its own canvas is turned.
  Bitmap bitmap = raster.ToBitmap();
  for (int turn = 0; turn < shape.quarterTurns; ++turn) bitmap = TurnedAnticlockwise(bitmap);
  return bitmap;
}

}  // namespace

struct SpritePainter::Documents {
  std::map<std::string, Handle<RsvgHandle, g_object_unref>> by_name;

  RsvgHandle* Get(const Assets& assets, const std::string& name) {
    // The entry stays null when parsing fails, so a broken sprite is logged once and not parsed
    // again.
    auto [entry, is_new] = by_name.try_emplace(name);
    if (is_new) {
      const std::string svg = assets.SpriteSource(name);
      entry->second.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
      if (!entry->second) LogFault("the sprite \"" + name + "\" is not valid SVG");
    }
    return entry->second.get();
  }
};

SpritePainter::SpritePainter(Assets& assets) : assets_(assets), documents_(std::make_unique<Documents>()) {}
SpritePainter::~SpritePainter() = default;

Bitmap SpritePainter::Paint(const std::string& sprite, const SpriteShape& shape) {
  return PaintShape(shape, [&](cairo_t* cr, Vec2 size) {
    const SpriteInfo* info = assets_.FindSprite(sprite);
    RsvgHandle* document = documents_->Get(assets_, sprite);
    if (!info || !document) return;
    if (info->slice > 0) {
      return DrawSliced(cr, document, *info, (shape.border > 0 ? shape.border : info->slice) * shape.pixelsPerUnit,
                        size);
    }
    // The larger ratio covers the whole size: 100 by 50 into 200 by 200 has ratios 2 and 4, so the
    // box is 400 by 200 and starts at x = -100.
    const Vec2 box = shape.keepsAspect ? info->size * std::max(size.x / info->size.x, size.y / info->size.y) : size;
    DrawDocument(cr, document, info->size, (size - box) * 0.5f, box);
  });
}

Bitmap SpritePainter::Paint(const Bitmap& picture, const SpriteShape& shape) {
  const Vec2 native{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  // A bitmap is stretched whatever its proportions; border and keepsAspect play no part here.
  return PaintShape(shape, [&](cairo_t* cr, Vec2 size) { CopyStretched(cr, Raster(picture), {}, native, {}, size); });
}

}  // namespace quillory
