#include "engine/bitmap.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/drawing/handles.h"

namespace quillory {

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

std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
  const SurfaceHandle decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!decoded) return nullptr;
  const SurfaceHandle surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(Bitmap{surface->w, surface->h});
  for (int row = 0; row < surface->h; ++row) {
    const auto* start = static_cast<const std::uint32_t*>(surface->pixels) + row * surface->pitch / 4;
    bitmap->pixels.insert(bitmap->pixels.end(), start, start + surface->w);
  }
  return bitmap;
}

}  // namespace quillory
