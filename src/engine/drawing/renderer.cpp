/*
 * Turns the app's widgets into a list of strokes and paints only where that list differs from the
 * last one. Draw collects the widgets back to front, plans their strokes, compares these with the
 * last picture's to find the damage, and repaints each damaged rectangle with the strokes that
 * touch it. Textures come from a cache whose keys hold what shapes their pixels, so a fade needs
 * no new texture. Strokes hold plain texture pointers, so the cache is trimmed only after they are
 * painted.
 */
#include "engine/drawing/renderer.h"

#include <numbers>

#include "engine/app.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/sprite_painter.h"
#include "engine/drawing/strokes.h"
#include "engine/drawing/text_painter.h"
#include "engine/drawing/texture_cache.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace quillory {
namespace {

// Sprites up to this many pixels across are painted anew for each size of a scale tween; larger ones are stretched.
constexpr float kLargestRepaintedWhileScaling = 96;
constexpr int kLargestTexture = 8192;
constexpr size_t kCachedScreenfuls = 8;
constexpr size_t kMostCachedBytes = 20 << 20;  // In a large window.
constexpr float kTurnedMargin = 2;             // Pixels.

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }
// Halves go up on both sides of zero: -0.5 gives 0 and 0.5 gives 1, where std::round would give -1
// and 1.
int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
Vec2 Magnitude(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Anticlockwise degrees, 0 to 360. Mirroring along both axes is half a turn.
float TurnOf(const Transform& world) {
  // fmod keeps the sign, so -90 is lifted to 270. A tiny negative angle can round up to exactly
  // 360, which the % 4 in PlanSprite brings back to no turn.
  const float degrees = std::fmod(world.rotation + (world.scale.x < 0 && world.scale.y < 0 ? 180 : 0), 360.f);
  return degrees < 0 ? degrees + 360 : degrees;
}

// The pixels that a copy to `target`, turned clockwise about `pivot` (on the output), can touch: the box around its
// turned corners, with a margin for the edge pixels that a turned copy blends. The pivot need not be the middle, as for
// text that is aligned to one side of it.
SDL_Rect TurnedReach(const SDL_Rect& target, SDL_Point pivot, double clockwise) {
  const double radians = clockwise * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
  // Begins at the pivot, so the box holds it even when it lies outside the target. As y runs
  // downwards, the sums below turn clockwise: a 10 by 2 target with its corner and pivot at (0,
  // 0), turned by 90, spans about -2 to 0 across and 0 to 10 down before the margin.
  double left = pivot.x, right = pivot.x, top = pivot.y, bottom = pivot.y;
  for (const int x : {target.x, target.x + target.w}) {
    for (const int y : {target.y, target.y + target.h}) {
      const double dx = x - pivot.x, dy = y - pivot.y;
      const double turned_x = pivot.x + dx * cos - dy * sin, turned_y = pivot.y + dx * sin + dy * cos;
      left = std::min(left, turned_x), right = std::max(right, turned_x);
      top = std::min(top, turned_y), bottom = std::max(bottom, turned_y);
    }
  }
  const int x = static_cast<int>(std::floor(left - kTurnedMargin)),
            y = static_cast<int>(std::floor(top - kTurnedMargin));
  return {x, y, static_cast<int>(std::ceil(right + kTurnedMargin)) - x,
          static_cast<int>(std::ceil(bottom + kTurnedMargin)) - y};
}

template <class... Values>
void AppendBytes(std::string& key, const Values&... values) {
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

}  // namespace

class Renderer::Painter {
 public:
  Painter(SDL_Renderer* output, Assets& assets) : output_(output), cache_(output), sprites_(assets) {}

  const std::vector<PixelRect>& Draw(App& app) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    const Viewport view{{static_cast<float>(width), static_cast<float>(height)}};
    // Textures are painted for one output size, so a new size makes them stale.
    if (view.pixels != std::exchange(view_, view).pixels) {
      cache_.Clear();
      redraws_all_ = true;
    }
    whole_ = {0, 0, width, height};

    DrawOrder::CollectWidgets(*app.stage().root(), widgets_);
    strokes_.clear();
    const auto first = FirstNotCovered();
    // Without an opaque cover at the back, black goes beneath the rest, or damaged places would
    // blend with the last picture. The painter's own address is the source, as it stays the same
    // from picture to picture.
    if (first == widgets_.end() || !HidesEverything(*first)) {
      Stroke& clear = Add(this, nullptr, whole_, whole_);
      clear.tint = {0, 0, 0, 255};
    }
    for (auto placed = first; placed != widgets_.end(); ++placed) PlanWidget(*placed);

    damage_.Reset(whole_);
    // Takes the pending request, and leaves the flag set only while every picture is to be painted
    // whole.
    if (std::exchange(redraws_all_, redraws_everything_)) {
      damage_.AddEverything();
    } else {
      difference_.AddTo(damage_, painted_, strokes_);
    }
    // Growing a rectangle for one stroke can make it meet another, so the strokes are gone through
    // again until a pass changes nothing. The |= does not short-circuit, so each stroke gets its
    // turn in every pass.
    for (bool grew = !damage_.IsEmpty(); grew;) {
      grew = false;
      for (const Stroke& stroke : strokes_) grew |= !stroke.mayBeCut && damage_.KeepWhole(stroke.reach);
    }
    for (const SDL_Rect& area : damage_.rects()) {
      for (const Stroke& stroke : strokes_) {
        if (SDL_HasIntersection(&stroke.reach, &area)) stroke.Paint(output_, area);
      }
    }
    SDL_RenderSetClipRect(output_, nullptr);
    // Carries out what SDL has queued, since the pixels may be read without a present, as
    // Offscreen::Pixels does.
    SDL_RenderFlush(output_);
    std::swap(painted_, strokes_);
    // At 800 by 600, eight screenfuls of four bytes a pixel are 15,360,000 bytes; at 1920 by 1080
    // they would be over 66 million, so the fixed limit applies.
    cache_.Trim(std::min(kCachedScreenfuls * 4 * width * height, kMostCachedBytes));
    changed_.clear();
    for (const SDL_Rect& area : damage_.rects()) changed_.push_back({area.x, area.y, area.w, area.h});
    return changed_;
  }

  void RedrawAll() { redraws_all_ = true; }
  void SetRedrawsEverything(bool redraws) { redraws_everything_ = redraws_all_ = redraws; }

  void ForgetTextures() {
    cache_.Clear();
    redraws_all_ = true;
  }

  TextReport CheckText(App& app) {
    TextReport report;
    DrawOrder::CollectWidgets(*app.stage().root(), widgets_);
    for (const Placement& placed : widgets_) {
      if (placed.widget->kind() != Widget::Kind::Label) continue;
      const auto& label = static_cast<const Label&>(*placed.widget);
      const TextProblems problems = text_.Check(label);
      report.missingGlyphs += problems.missingGlyphs;
      if (problems.missingGlyphs > 0) report.withMissingGlyphs.push_back(label.text());
      if (problems.overflows) report.overflowing.push_back(label.text());
    }
    return report;
  }

 private:
  static const Sprite* WindowCover(const Placement& placed) {
    if (placed.widget->kind() != Widget::Kind::Sprite) return nullptr;
    const auto* sprite = static_cast<const Sprite*>(placed.widget);
    return sprite->coversWindow() ? sprite : nullptr;
  }

  bool HidesEverything(const Placement& placed) {
    const Sprite* cover = WindowCover(placed);
    // The cheap tests come first, as the last step may have to paint the texture to learn whether
    // it is opaque.
    if (!cover || cover->spriteName().empty() || placed.alpha * cover->color().a < 1) return false;
    return CoverTexture(*cover).isOpaque;
  }

  // Searches from the front for a cover that hides all behind it, so that nothing further back is
  // planned. With none it gives the hindmost widget, or the end of an empty list.
  std::vector<Placement>::iterator FirstNotCovered() {
    for (auto placed = widgets_.end(); placed != widgets_.begin();) {
      if (HidesEverything(*--placed)) return placed;
    }
    return widgets_.begin();
  }

  // A stroke of `source` that touches no more of the output than `reach` and `clip` allow; none when that is nothing.
  Stroke& Add(const void* source, const TextureCache::Entry* entry, SDL_Rect reach, const SDL_Rect& clip) {
    Stroke& stroke = strokes_.emplace_back();
    stroke.source = source;
    stroke.clip = clip;
    if (!SDL_IntersectRect(&reach, &clip, &stroke.reach)) stroke.reach = {};
    if (entry) {
      stroke.texture = entry->texture.get();
      stroke.picture = entry->serial;
    }
    return stroke;
  }

  void PlanWidget(const Placement& placed) {
    if (const Sprite* cover = WindowCover(placed)) return PlanCover(placed, *cover);
    const Vec2 size = placed.object->size();
    const bool is_turned = placed.world.rotation != 0;
    // Turning swings the corners out of the box, so a square with the diagonal as its side is
    // tested: 30 by 40 becomes 50 by 50. What misses the clip is dropped before a texture is
    // painted for it.
    const Vec2 reach = is_turned ? Vec2{size.Length(), size.Length()} : size;
    if (placed.clip.Intersection(placed.world.Bounds(reach)).IsEmpty()) return;

    // The canvas has y upwards and pixels have it downwards, so max.y gives the top edge. The size
    // is taken between rounded edges: 10.4 to 20.6 becomes 10 to 21, which is 11 pixels.
    const Vec2 low = view_.ToPixels({placed.clip.min.x, placed.clip.max.y});
    const Vec2 high = view_.ToPixels({placed.clip.max.x, placed.clip.min.y});
    clip_ = {Round(low.x), Round(low.y), Round(high.x) - Round(low.x), Round(high.y) - Round(low.y)};
    SDL_IntersectRect(&clip_, &whole_, &clip_);
    if (placed.widget->kind() == Widget::Kind::Label) {
      PlanLabel(placed, static_cast<const Label&>(*placed.widget));
    } else {
      PlanSprite(placed, static_cast<const Sprite&>(*placed.widget));
    }
  }

  const TextureCache::Entry& CoverTexture(const Sprite& cover) {
    return SpriteTexture(cover, {Round(view_.pixels.x), Round(view_.pixels.y), view_.PixelsPerUnit()});
  }

  void PlanCover(const Placement& placed, const Sprite& cover) {
    // A cover also fills the output beyond the canvas, so the placement's clip, position and scale
    // do not count.
    clip_ = whole_;
    const Color color = cover.color();
    if (!cover.spriteName().empty())
      return PlanCopy(placed, CoverTexture(cover), view_.pixels * 0.5f, {1, 1}, 0, color, placed.alpha);
    Stroke& wash = Add(placed.widget, nullptr, whole_, whole_);
    wash.tint = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * placed.alpha)};
    wash.blend = SDL_BLENDMODE_BLEND;
  }

  void PlanSprite(const Placement& placed, const Sprite& sprite) {
    if (sprite.spriteName().empty() && !sprite.bitmap()) return;
    const Vec2 box = placed.object->size() * view_.PixelsPerUnit();
    const Vec2 scale = Magnitude(placed.world.scale);
    // Say a 60-pixel box rests at scale 1. At 1.5 it is 90 across and is painted at that size,
    // with stretch 1; at 2 it would be 120, so the 60-pixel texture is stretched by 2.
    const bool is_small = std::max(box.x * scale.x, box.y * scale.y) <= kLargestRepaintedWhileScaling;
    const Vec2 painted_scale = is_small ? scale : Magnitude(placed.restingScale);

    SpriteShape shape{std::min(Round(box.x * painted_scale.x), kLargestTexture),
                      std::min(Round(box.y * painted_scale.y), kLargestTexture),
                      view_.PixelsPerUnit() * std::min(painted_scale.x, painted_scale.y)};
    shape.fillPercent = Round(sprite.fill() * 100);
    if (shape.width < 1 || shape.height < 1 || shape.fillPercent == 0) return;
    float turn = TurnOf(placed.world);
    // Quarter turns go into the texture, which is then copied straight: 270 becomes three turns
    // and leaves 0. Other angles are left to SDL's turned copy.
    if (std::fmod(turn, 90.f) == 0) shape.quarterTurns = static_cast<int>(std::exchange(turn, 0.f) / 90) % 4;

    const Vec2 stretch{scale.x / painted_scale.x, scale.y / painted_scale.y};
    PlanCopy(placed, SpriteTexture(sprite, shape), view_.ToPixels(placed.world.position), stretch, turn, sprite.color(),
             placed.alpha);
  }

  const TextureCache::Entry& SpriteTexture(const Sprite& sprite, SpriteShape shape) {
    shape.border = sprite.border();
    shape.keepsAspect = sprite.coversWindow();
    // The letter keeps sprite keys apart from label keys. The name comes last because its length
    // varies, while the values before it have fixed sizes.
    key_.assign("S");
    AppendBytes(key_, shape.width, shape.height, shape.quarterTurns, shape.fillPercent, shape.border, shape.keepsAspect,
                sprite.bitmap().get());
    key_ += sprite.spriteName();
    if (const TextureCache::Entry* cached = cache_.Find(key_)) return *cached;
    const Bitmap bitmap =
        sprite.bitmap() ? SpritePainter::Paint(*sprite.bitmap(), shape) : sprites_.Paint(sprite.spriteName(), shape);
    TextureCache::Entry& entry = cache_.Add(key_, bitmap, {bitmap.width * -0.5f, bitmap.height * -0.5f});
    entry.source = sprite.bitmap();
    return entry;
  }

  void PlanLabel(const Placement& placed, const Label& label) {
    if (label.text().empty() && !label.caret()) return;
    const float resting_scale = std::abs(placed.restingScale.y);
    const float pixels_per_unit = view_.PixelsPerUnit() * resting_scale;
    const TextStyle& style = label.style();
    const Color color = label.color();
    key_.assign("L");
    // The number of spans stands before them, so their bytes cannot be taken for the text that
    // follows. Alpha is left out: it is applied as a tint, so a fading label keeps its texture.
    AppendBytes(key_, pixels_per_unit, placed.object->size(), color.r, color.g, color.b, style.size, style.align,
                style.wraps, style.startsAtTop, style.mayBeCut, style.shadow, label.caret().value_or(SIZE_MAX),
                label.spans().size());
    for (const Label::Span& span : label.spans()) AppendBytes(key_, span.begin, span.end, span.color);
    key_ += label.text();

    const TextureCache::Entry* entry = cache_.Find(key_);
    if (!entry) {
      const PaintedText painted = text_.Paint(label, pixels_per_unit);
      entry = &cache_.Add(key_, painted.bitmap, painted.topLeft);
    }
    // Text is painted for the resting scale and stretched during a tween, by the vertical factor
    // both ways, so the letters keep their proportions. The tint is white because the colour is
    // already in the texture.
    const float stretch = std::abs(placed.world.scale.y) / resting_scale;
    PlanCopy(placed, *entry, view_.ToPixels(placed.world.position), {stretch, stretch}, TurnOf(placed.world),
             {1, 1, 1, color.a}, placed.alpha);
  }

  // Lands on whole pixels, so that what is not stretched is copied pixel for pixel.
  void PlanCopy(const Placement& placed, const TextureCache::Entry& entry, Vec2 middle, Vec2 stretch, float turn,
                Color tint, float alpha) {
    const Uint8 opacity = Channel(tint.a * alpha);
    const Vec2 corner = middle + entry.topLeft * stretch, size = entry.size * stretch;
    const SDL_Rect target{Round(corner.x), Round(corner.y), Round(size.x), Round(size.y)};
    const SDL_Point pivot{Round(middle.x), Round(middle.y)};
    const SDL_Rect reach = turn == 0 ? target : TurnedReach(target, pivot, -turn);
    Stroke& copy = Add(placed.widget, &entry, reach, clip_);
    copy.target = target;
    // Canvas angles run anticlockwise and SDL's clockwise. A turn of 0 gives -0.0, which still
    // equals 0, so Stroke::Paint makes a straight copy.
    copy.clockwise = -turn;
    // SDL wants the pivot relative to the target's corner, while TurnedReach takes it on the
    // output.
    copy.pivot = {pivot.x - target.x, pivot.y - target.y};
    copy.tint = {Channel(tint.r), Channel(tint.g), Channel(tint.b), opacity};
    // Overwriting fits only when no pixel lets the background through, and a turned copy blends at
    // its edges.
    copy.blend = entry.isOpaque && opacity == 255 && turn == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // A straight copy that stretches its texture must be painted whole; one that is turned, or
    // copied pixel for pixel, may be cut at the edge of a damaged rectangle.
    copy.mayBeCut = turn != 0 || (target.w == Round(entry.size.x) && target.h == Round(entry.size.y));
  }

  SDL_Renderer* output_;
  Viewport view_;
  SDL_Rect whole_{};
  SDL_Rect clip_{};
  TextureCache cache_;
  SpritePainter sprites_;
  TextPainter text_;
  std::vector<Placement> widgets_;
  std::string key_;
  // The strokes being planned, and those of the last picture. The cache may have dropped textures
  // since then, so painted_ is compared but never painted.
  std::vector<Stroke> strokes_, painted_;
  PictureDifference difference_;
  Damage damage_;
  std::vector<PixelRect> changed_;
  bool redraws_all_ = true;
  bool redraws_everything_ = false;
};

Renderer::Renderer(SDL_Renderer* output, Assets& assets) : painter_(std::make_unique<Painter>(output, assets)) {}
Renderer::~Renderer() = default;

const std::vector<PixelRect>& Renderer::Draw(App& app) {
  app.MakeCurrent();
  return painter_->Draw(app);
}

void Renderer::RedrawAll() { painter_->RedrawAll(); }
void Renderer::ForgetTextures() { painter_->ForgetTextures(); }
void Renderer::SetRedrawsEverything(bool redraws) { painter_->SetRedrawsEverything(redraws); }

TextReport Renderer::CheckText(App& app) { return painter_->CheckText(app); }

}  // namespace quillory
