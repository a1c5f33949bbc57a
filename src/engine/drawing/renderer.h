// Draws a device's objects with an SDL renderer, sharp at whatever size the output has.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Renderer;

namespace quillory {

class App;
class Assets;

// The canvas, fitted into the middle of an output of some size in pixels.
struct Viewport {
  Vec2 pixels;

  float PixelsPerUnit() const { return std::min(pixels.x / kCanvasSize.x, pixels.y / kCanvasSize.y); }
  Vec2 ToPixels(Vec2 canvas) const { return pixels * 0.5f + Vec2{canvas.x, -canvas.y} * PixelsPerUnit(); }
  Vec2 ToCanvas(Vec2 pixel) const { return (pixel - pixels * 0.5f) * Vec2{1, -1} * (1 / PixelsPerUnit()); }
};

// A rectangle of pixels, from the top left corner of the output.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// What is wrong with the labels on the screen; each entry is a label's text.
struct TextReport {
  int missingGlyphs = 0;
  std::vector<std::string> withMissingGlyphs;
  std::vector<std::string> overflowing;
};

class Renderer {
 public:
  Renderer(SDL_Renderer* output, Assets& assets);
  ~Renderer();

  // Brings the output up to date with the app's picture, painting again only the places where it has changed since
  // the last call, and returns those places in pixels: none when nothing changed. The output must still hold the last
  // picture; it is not presented.
  const std::vector<PixelRect>& Draw(App& app);
  // The next picture is painted whole: for an output that has lost its pixels.
  void RedrawAll();
  // For when the output has lost its textures.
  void ForgetTextures();
  // Paints every picture whole, for comparison.
  void SetRedrawsEverything(bool redraws);
  TextReport CheckText(App& app);

 private:
  class Painter;
  std::unique_ptr<Painter> painter_;
};

}  // namespace quillory
