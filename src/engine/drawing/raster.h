// A small Cairo canvas that art and text are painted on before they become textures.
#pragma once

#include <cairo.h>

#include "engine/bitmap.h"
#include "engine/drawing/handles.h"

namespace quillory {

class Raster {
 public:
  Raster(int width, int height);
  explicit Raster(const Bitmap& bitmap);

  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  Bitmap ToBitmap() const;

 private:
  Handle<cairo_surface_t, cairo_surface_destroy> surface_;
  Handle<cairo_t, cairo_destroy> context_;
};

}  // namespace quillory
