// A few shapes as SVG text, for sprites that the program draws itself. Here y points down.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quillory::svg {

// The view box is as large as the picture, so shapes are placed in its own units from the top left
// corner. The round caps and joins set on the root are inherited by the strokes inside.
inline std::string Document(float side, std::string_view shapes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}" )"
                     R"(stroke-linecap="round" stroke-linejoin="round">{1}</svg>)",
                     side, shapes);
}

// The outline through the points.
inline std::string Through(std::span<const Vec2> points) {
  std::string outline;
  // The first point gets M and later ones L: (0, 0) and (10, 5) give "M0.0 0.0L10.0 5.0". No Z
  // closes the outline, so a stroke stays open, while a fill joins its ends.
  for (const Vec2 point : points)
    outline += fmt::format("{}{:.1f} {:.1f}", outline.empty() ? 'M' : 'L', point.x, point.y);
  return outline;
}

inline std::string Fill(std::string_view outline, std::string_view paint) {
  return fmt::format(R"(<path d="{}" fill="{}"/>)", outline, paint);
}

inline std::string Stroke(std::string_view outline, std::string_view paint, float width) {
  return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", outline, paint, width);
}

inline std::string Ellipse(Vec2 centre, Vec2 radii, std::string_view paint) {
  return fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}"/>)", centre.x, centre.y,
                     radii.x, radii.y, paint);
}

inline std::string Disc(Vec2 centre, float radius, std::string_view paint) {
  return Ellipse(centre, {radius, radius}, paint);
}

// A rect is placed by its top left corner: centre (50, 50) and side 20 give 40, 40.
inline std::string RoundedSquare(Vec2 centre, float side, float corner, std::string_view paint) {
  return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="{3}" fill="{4}"/>)", centre.x - side / 2,
                     centre.y - side / 2, side, corner, paint);
}

// Turned clockwise, then moved.
inline std::string Placed(std::string_view shapes, Vec2 at, float degrees = 0) {
  // SVG applies the rightmost transform first, so shapes turn about their own origin. The text
  // contains )", which would end a raw string without a delimiter.
  return fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.1f})">{}</g>)svg", at.x, at.y, degrees,
                     shapes);
}

}  // namespace quillory::svg
