/*
 * Pairs a surface in memory with a software renderer that draws into it, puts a Renderer on top,
 * and copies the finished pixels out as a bitmap.
 */
#include "engine/drawing/offscreen.h"

#include <stdexcept>

#include "engine/drawing/handles.h"

namespace quillory {

struct Offscreen::Target {
  // Declared before the output, so that it is destroyed after the renderer that draws into it.
  SurfaceHandle surface;
  RendererHandle output;
};

Offscreen::Offscreen(int width, int height, Assets& assets) : target_(std::make_unique<Target>()) {
  target_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
  if (target_->surface) target_->output.reset(SDL_CreateSoftwareRenderer(target_->surface.get()));
  if (!target_->output) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(output(), assets);
}

Offscreen::~Offscreen() = default;

SDL_Renderer* Offscreen::output() const { return target_->output.get(); }

Bitmap Offscreen::Pixels() const {
  const SDL_Surface& surface = *target_->surface;
  const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
  Bitmap bitmap{surface.w, surface.h, {pixels, pixels + surface.w * surface.h}};
  // The top byte of XRGB carries no meaning, but a bitmap reads it as alpha, so it is set to
  // opaque.
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
  return bitmap;
}

}  // namespace quillory
