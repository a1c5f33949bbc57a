// Points, rectangles, colours and placements on the canvas: 1080 x 1920 units, y up, origin in the middle.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quillory {

// Plain value types for 2D layout, worked out with y up. A Transform takes a point out of an
// object's own space with Apply and back with Invert, while Then folds a child's placement into
// its parent's, so chained calls place a whole branch. Rect and Vec2 carry the results.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

  float Length() const { return std::hypot(x, y); }

  // Turned anticlockwise.
  Vec2 Rotated(float degrees) const {
    if (degrees == 0) return *this;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
  }
};

inline constexpr Vec2 kCanvasSize{1080, 1920};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // A zero width or height counts as empty, though Contains, with its edges included, still
  // accepts points on such a rectangle.
  constexpr bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  // Rectangles that do not meet give min above max, which IsEmpty reports: x ranges 0 to 10 and 20
  // to 30 give min 20 and max 10.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Where an object's own space lies in another: scaled, then turned, then moved.
struct Transform {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, anticlockwise.

  Vec2 Apply(Vec2 local) const { return position + (local * scale).Rotated(rotation); }
  Vec2 Invert(Vec2 outer) const {
    // Undoes Apply's steps in reverse order. With position (100, 0), scale 2 and rotation 90,
    // Apply takes (10, 0) to (100, 20); here that becomes (0, 20), then (20, 0), then (10, 0).
    const Vec2 scaled = (outer - position).Rotated(-rotation);
    // An axis scaled to nothing cannot be undone, so it yields 0 instead of a division by zero.
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
  }
  Transform Then(const Transform& child) const {
    return {Apply(child.position), scale * child.scale, rotation + child.rotation};
  }
  // The upright box of something `size` large around the origin.
  Rect Bounds(Vec2 size) const {
    // A negative scale mirrors the object; without the absolute value, min and max would change
    // places.
    return Rect::Around(position, {std::abs(size.x * scale.x), std::abs(size.y * scale.y)});
  }
};

}  // namespace quillory
