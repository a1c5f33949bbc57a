// Keeps a window's last picture between frames and shows the parts of it that a new picture changed: in the window's
// own surface when the processor draws, or in a texture on the graphics card, copied to the window as a whole.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/drawing/renderer.h"

namespace quillory {

class WindowOutput {
 public:
  // Throws std::runtime_error when the window cannot be drawn in.
  static std::unique_ptr<WindowOutput> Open(SDL_Window* window, bool software_renderer);
  virtual ~WindowOutput() = default;

  virtual SDL_Renderer* renderer() const = 0;
  // Before the renderer draws: whatever the window's events have made stale is made anew, and the renderer told
  // when its last picture is lost.
  virtual void Prepare(Renderer& renderer) = 0;
  virtual void Present(const std::vector<PixelRect>& changed) = 0;
  // The window's size or its pixels have gone.
  void Take(const SDL_WindowEvent& event);
  // The graphics card has lost its textures, or only its render targets.
  void LoseTextures() { is_stale_ = shows_all_ = true; }

 protected:
  bool is_stale_ = true;   // What holds the picture must be made anew, and the next picture painted whole.
  bool shows_all_ = true;  // The window has lost what it showed.
};

}  // namespace quillory
