/*
 * Wraps a Cairo surface and its context, and converts from and to bitmaps: colours are multiplied
 * by alpha on the way in and divided by it on the way out.
 */
#include "engine/drawing/raster.h"

#include <algorithm>

namespace quillory {
namespace {

// Multiplies red, green and blue by numerator / denominator.
std::uint32_t ScaleChannels(std::uint32_t pixel, std::uint32_t numerator, std::uint32_t denominator) {
  // Adding half the denominator rounds to nearest: 200 at alpha 128 becomes (25600 + 127) / 255 =
  // 100. The way back gives (25500 + 64) / 128 = 199, so a round trip is not exact.
  std::uint32_t result = pixel & 0xFF000000;
  for (int shift : {0, 8, 16}) {
    result |= std::min(255u, ((pixel >> shift & 0xFF) * numerator + denominator / 2) / denominator) << shift;
  }
  return result;
}

}  // namespace

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      context_(cairo_create(surface_.get())) {}

// Cairo's colours are premultiplied by their alpha, and a bitmap's are not.
Raster::Raster(const Bitmap& bitmap) : Raster(bitmap.width, bitmap.height) {
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
  if (!pixels) return;
  for (std::uint32_t pixel : bitmap.pixels) *pixels++ = ScaleChannels(pixel, pixel >> 24, 255);
  cairo_surface_mark_dirty(surface());
}

Bitmap Raster::ToBitmap() const {
  cairo_surface_flush(surface());
  Bitmap bitmap{cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
  bitmap.pixels.assign(pixels, pixels + bitmap.width * bitmap.height);
  for (std::uint32_t& pixel : bitmap.pixels) {
    // Alpha 0 would divide by zero and 255 would change nothing, so both are left alone.
    if (const std::uint32_t alpha = pixel >> 24; alpha != 0 && alpha != 255) pixel = ScaleChannels(pixel, 255, alpha);
  }
  return bitmap;
}

}  // namespace quillory
