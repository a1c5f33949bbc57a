#include "engine/drawing/renderer.h"

#include "engine/app.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/sprite_painter.h"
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

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }
int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
Vec2 Magnitude(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Anticlockwise degrees, 0 to 360. Mirroring along both axes is half a turn.
float TurnOf(const Transform& world) {
  const float degrees = std::fmod(world.rotation + (world.scale.x < 0 && world.scale.y < 0 ? 180 : 0), 360.f);
  return degrees < 0 ? degrees + 360 : degrees;
}

template <class... Values>
void AppendBytes(std::string& key, const Values&... values) {
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

}  // namespace

class Renderer::Painter {
 public:
  Painter(SDL_Renderer* output, Assets& assets) : output_(output), cache_(output), sprites_(assets) {}

  void Draw(App& app) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    const Viewport view{{static_cast<float>(width), static_cast<float>(height)}};
    if (view.pixels != std::exchange(view_, view).pixels) cache_.Clear();

    DrawOrder::CollectWidgets(*app.stage().root(), widgets_);
    const auto first = FirstNotCovered();
    if (first == widgets_.end() || !HidesEverything(*first)) {
      SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
      SDL_RenderClear(output_);
    }
    for (auto placed = first; placed != widgets_.end(); ++placed) DrawWidget(*placed);
    SDL_RenderSetClipRect(output_, nullptr);
    SDL_RenderPresent(output_);
    cache_.Trim(std::min(kCachedScreenfuls * 4 * width * height, kMostCachedBytes));
  }

  void ForgetTextures() { cache_.Clear(); }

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
    if (!cover || cover->spriteName().empty() || placed.alpha * cover->color().a < 1) return false;
    return CoverTexture(*cover).isOpaque;
  }

  std::vector<Placement>::iterator FirstNotCovered() {
    for (auto placed = widgets_.end(); placed != widgets_.begin();) {
      if (HidesEverything(*--placed)) return placed;
    }
    return widgets_.begin();
  }

  void DrawWidget(const Placement& placed) {
    if (const Sprite* cover = WindowCover(placed)) return DrawCover(placed, *cover);
    const Vec2 size = placed.object->size();
    const bool is_turned = placed.world.rotation != 0;
    const Vec2 reach = is_turned ? Vec2{size.Length(), size.Length()} : size;
    if (placed.clip.Intersection(placed.world.Bounds(reach)).IsEmpty()) return;

    const Vec2 low = view_.ToPixels({placed.clip.min.x, placed.clip.max.y});
    const Vec2 high = view_.ToPixels({placed.clip.max.x, placed.clip.min.y});
    const SDL_Rect clip{Round(low.x), Round(low.y), Round(high.x) - Round(low.x), Round(high.y) - Round(low.y)};
    SDL_RenderSetClipRect(output_, &clip);
    if (placed.widget->kind() == Widget::Kind::Label) {
      DrawLabel(placed, static_cast<const Label&>(*placed.widget));
    } else {
      DrawSprite(placed, static_cast<const Sprite&>(*placed.widget));
    }
  }

  const TextureCache::Entry& CoverTexture(const Sprite& cover) {
    return SpriteTexture(cover, {Round(view_.pixels.x), Round(view_.pixels.y), view_.PixelsPerUnit()});
  }

  void DrawCover(const Placement& placed, const Sprite& cover) {
    SDL_RenderSetClipRect(output_, nullptr);
    const Color color = cover.color();
    if (!cover.spriteName().empty())
      return Copy(CoverTexture(cover), view_.pixels * 0.5f, {1, 1}, 0, color, placed.alpha);
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(output_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a * placed.alpha));
    SDL_RenderFillRect(output_, nullptr);
  }

  void DrawSprite(const Placement& placed, const Sprite& sprite) {
    if (sprite.spriteName().empty() && !sprite.bitmap()) return;
    const Vec2 box = placed.object->size() * view_.PixelsPerUnit();
    const Vec2 scale = Magnitude(placed.world.scale);
    const bool is_small = std::max(box.x * scale.x, box.y * scale.y) <= kLargestRepaintedWhileScaling;
    const Vec2 painted_scale = is_small ? scale : Magnitude(placed.restingScale);

    SpriteShape shape{std::min(Round(box.x * painted_scale.x), kLargestTexture),
                      std::min(Round(box.y * painted_scale.y), kLargestTexture),
                      view_.PixelsPerUnit() * std::min(painted_scale.x, painted_scale.y)};
    shape.fillPercent = Round(sprite.fill() * 100);
    if (shape.width < 1 || shape.height < 1 || shape.fillPercent == 0) return;
    float turn = TurnOf(placed.world);
    if (std::fmod(turn, 90.f) == 0) shape.quarterTurns = static_cast<int>(std::exchange(turn, 0.f) / 90) % 4;

    const Vec2 stretch{scale.x / painted_scale.x, scale.y / painted_scale.y};
    Copy(SpriteTexture(sprite, shape), view_.ToPixels(placed.world.position), stretch, turn, sprite.color(),
         placed.alpha);
  }

  const TextureCache::Entry& SpriteTexture(const Sprite& sprite, SpriteShape shape) {
    shape.border = sprite.border();
    shape.keepsAspect = sprite.coversWindow();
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

  void DrawLabel(const Placement& placed, const Label& label) {
    if (label.text().empty() && !label.caret()) return;
    const float resting_scale = std::abs(placed.restingScale.y);
    const float pixels_per_unit = view_.PixelsPerUnit() * resting_scale;
    const TextStyle& style = label.style();
    const Color color = label.color();
    key_.assign("L");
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
    const float stretch = std::abs(placed.world.scale.y) / resting_scale;
    Copy(*entry, view_.ToPixels(placed.world.position), {stretch, stretch}, TurnOf(placed.world), {1, 1, 1, color.a},
         placed.alpha);
  }

  // Lands on whole pixels, so that what is not stretched is copied pixel for pixel.
  void Copy(const TextureCache::Entry& entry, Vec2 middle, Vec2 stretch, float turn, Color tint, float alpha) {
    SDL_Texture* texture = entry.texture.get();
    const Uint8 opacity = Channel(tint.a * alpha);
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, opacity);
    const bool replaces = entry.isOpaque && opacity == 255 && turn == 0;
    SDL_SetTextureBlendMode(texture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const Vec2 corner = middle + entry.topLeft * stretch, size = entry.size * stretch;
    const SDL_Rect target{Round(corner.x), Round(corner.y), Round(size.x), Round(size.y)};
    if (turn == 0) {
      SDL_RenderCopy(output_, texture, nullptr, &target);
    } else {
      const SDL_Point pivot{Round(middle.x) - target.x, Round(middle.y) - target.y};
      SDL_RenderCopyEx(output_, texture, nullptr, &target, -turn, &pivot, SDL_FLIP_NONE);
    }
  }

  SDL_Renderer* output_;
  Viewport view_;
  TextureCache cache_;
  SpritePainter sprites_;
  TextPainter text_;
  std::vector<Placement> widgets_;
  std::string key_;
};

Renderer::Renderer(SDL_Renderer* output, Assets& assets) : painter_(std::make_unique<Painter>(output, assets)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(App& app) {
  app.MakeCurrent();
  painter_->Draw(app);
}

void Renderer::ForgetTextures() { painter_->ForgetTextures(); }

TextReport Renderer::CheckText(App& app) { return painter_->CheckText(app); }

}  // namespace quillory
