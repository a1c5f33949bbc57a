/*
 * Shows the renderer's pictures in a window in one of two ways, between which Open chooses. In
 * each frame Take notes what the window's events have spoilt, Prepare readies the drawing surface
 * before the renderer draws, and Present shows the result. The two flags of the base class link
 * these steps: is_stale_ is for Prepare and shows_all_ for Present, and both start true, so that
 * the first picture is made and shown whole.
 */
#include "platform/desktop/window_output.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/drawing/handles.h"

namespace quillory {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The processor draws into the window's surface, which keeps the picture; only the changed rectangles are sent on.
class SurfaceOutput final : public WindowOutput {
 public:
  explicit SurfaceOutput(SDL_Window* window) : window_(window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    output_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!output_) Fail("cannot draw in the window");
  }

  SDL_Renderer* renderer() const override { return output_.get(); }

  void Prepare(Renderer& renderer) override {
    // After a resize the window has a new surface without the old picture, so painting only the
    // changes would leave gaps.
    if (std::exchange(is_stale_, false)) renderer.RedrawAll();
  }

  void Present(const std::vector<PixelRect>& changed) override {
    if (std::exchange(shows_all_, false)) {
      SDL_UpdateWindowSurface(window_);
      return;
    }
    if (changed.empty()) return;
    rects_.clear();
    for (const PixelRect& rect : changed) rects_.push_back({rect.x, rect.y, rect.width, rect.height});
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }

 private:
  SDL_Window* window_;
  RendererHandle output_;
  std::vector<SDL_Rect> rects_;
};

// The graphics card draws into a texture that keeps the picture, and copies all of it into the window to show it.
class TextureOutput final : public WindowOutput {
 public:
  explicit TextureOutput(SDL_Window* window) {
    output_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!output_) output_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!output_) Fail("cannot draw in the window");
  }

  SDL_Renderer* renderer() const override { return output_.get(); }

  void Prepare(Renderer& renderer) override {
    // Without a canvas every call goes on to the end, so that each picture is drawn whole.
    if (canvas_ && !std::exchange(is_stale_, false)) return;
    // While a target is set, SDL_GetRendererOutputSize gives the target's size, so the new canvas
    // would keep the old one's size after a resize.
    SDL_SetRenderTarget(output_.get(), nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output_.get(), &width, &height);
    canvas_.reset(SDL_CreateTexture(output_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    // Without render targets the picture is drawn whole, straight into the window.
    if (canvas_) SDL_SetRenderTarget(output_.get(), canvas_.get());
    renderer.RedrawAll();
  }

  void Present(const std::vector<PixelRect>& changed) override {
    if (!canvas_) {
      // SDL does not keep the back buffer after a present, so with nothing newly drawn there is
      // nothing fit to show.
      if (!changed.empty()) SDL_RenderPresent(output_.get());
      return;
    }
    if (changed.empty() && !std::exchange(shows_all_, false)) return;
    SDL_SetRenderTarget(output_.get(), nullptr);
    SDL_RenderSetClipRect(output_.get(), nullptr);
    // Copies the pixels as they are; blending would let the window's old contents show through
    // where the canvas is not opaque.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(output_.get(), canvas_.get(), nullptr, nullptr);
    SDL_RenderPresent(output_.get());
    // Prepare returns early while the canvas is good, so the next picture relies on finding it set
    // as the target here.
    SDL_SetRenderTarget(output_.get(), canvas_.get());
  }

 private:
  RendererHandle output_;
  // Declared after output_ and so destroyed before it: SDL_DestroyRenderer frees the textures that
  // its renderer still has.
  TextureHandle canvas_;
};

}  // namespace

void WindowOutput::Take(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: is_stale_ = shows_all_ = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    // The kept picture is still good at the same size, so showing it again is enough.
    case SDL_WINDOWEVENT_SHOWN: shows_all_ = true; break;
    default: break;
  }
}

// The window remains the caller's and must outlive the output, whose renderer is bound to it.
std::unique_ptr<WindowOutput> WindowOutput::Open(SDL_Window* window, bool software_renderer) {
  if (software_renderer) return std::make_unique<SurfaceOutput>(window);
  return std::make_unique<TextureOutput>(window);
}

}  // namespace quillory
