#include "engine/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/drawing/handles.h"

namespace quillory {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegStart("\xFF\xD8", 2);

// Big-endian, as both formats store their numbers.
std::uint32_t NumberAt(std::string_view bytes, size_t at, int length) {
  std::uint32_t number = 0;
  for (int i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

int AsSide(std::uint32_t pixels) { return static_cast<int>(std::min<std::uint32_t>(pixels, INT_MAX)); }

// The first chunk of a PNG is IHDR: its length, its type, then the width and the height, four bytes each.
std::optional<PixelSize> PngSize(std::string_view bytes) {
  constexpr size_t kTypeAt = kPngSignature.size() + 4;
  constexpr size_t kHeaderEnd = kTypeAt + 12;
  if (bytes.size() < kHeaderEnd || bytes.substr(kTypeAt, 4) != "IHDR") return std::nullopt;
  return PixelSize{AsSide(NumberAt(bytes, kTypeAt + 4, 4)), AsSide(NumberAt(bytes, kTypeAt + 8, 4))};
}

// A JPEG is a chain of marked segments, each but a few with a two-byte length. The frame header (one of the SOFn
// markers) holds the sample precision, then the height and the width, and comes before the first scan.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const auto is_frame_header = [](unsigned char m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
  };
  const auto stands_alone = [](unsigned char m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD7); };
  size_t at = kJpegStart.size();
  while (at < bytes.size() && byte(at) == 0xFF) {
    while (at < bytes.size() && byte(at) == 0xFF) ++at;  // Any number of fill bytes may precede a marker.
    if (at >= bytes.size()) break;
    const unsigned char marker = byte(at++);
    if (stands_alone(marker)) continue;
    // The start of a scan, the end of the picture or a second start: no frame header came first.
    if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) break;
    const std::uint32_t length = NumberAt(bytes, at, 2);
    if (length < 2) break;
    if (is_frame_header(marker)) {
      if (length < 7 || at + 7 > bytes.size()) break;
      return PixelSize{AsSide(NumberAt(bytes, at + 5, 2)), AsSide(NumberAt(bytes, at + 3, 2))};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

Bitmap Bitmap::Cropped(int left, int top, int crop_width, int crop_height) const {
  Bitmap part{crop_width, crop_height};
  for (int row = top; row < top + crop_height; ++row) {
    const auto start = pixels.begin() + row * width + left;
    part.pixels.insert(part.pixels.end(), start, start + crop_width);
  }
  return part;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                                 height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
  }
}

std::optional<PixelSize> DeclaredImageSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.starts_with(kJpegStart)) return JpegSize(bytes);
  return std::nullopt;
}

std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes, PixelSize bounds) {
  const std::optional<PixelSize> declared = DeclaredImageSize(bytes);
  if (!declared || declared->width == 0 || declared->height == 0 || !declared->FitsIn(bounds)) return nullptr;
  const char* type = bytes.starts_with(kPngSignature) ? "PNG" : "JPG";
  const SurfaceHandle decoded(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, type));
  // Should the decoder have read another size than the header's, the bounds still hold.
  if (!decoded || !PixelSize{decoded->w, decoded->h}.FitsIn(bounds)) return nullptr;
  const SurfaceHandle surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(Bitmap{surface->w, surface->h});
  bitmap->pixels.reserve(static_cast<size_t>(surface->w) * surface->h);
  for (int row = 0; row < surface->h; ++row) {
    const auto* start = static_cast<const std::uint32_t*>(surface->pixels) + row * surface->pitch / 4;
    bitmap->pixels.insert(bitmap->pixels.end(), start, start + surface->w);
  }
  return bitmap;
}

std::string WhyNotDecoded(std::string_view bytes, PixelSize bounds) {
  const std::optional<PixelSize> declared = DeclaredImageSize(bytes);
  if (!declared || declared->FitsIn(bounds)) return "it is no PNG or JPEG that can be read";
  return fmt::format("it declares {} x {} pixels, more than the {} x {} it may have", declared->width, declared->height,
                     bounds.width, bounds.height);
}

}  // namespace quillory
