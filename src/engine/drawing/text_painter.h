// Shapes a label's text in any script, fits it into the label's box and paints it.
#pragma once

#include <memory>

#include "engine/bitmap.h"
#include "engine/geometry.h"

namespace quillory {

class Label;

struct PaintedText {
  Bitmap bitmap;
  Vec2 topLeft;  // In pixels from the middle of the label's box, y down.
};

struct TextProblems {
  int missingGlyphs = 0;
  bool overflows = false;
};

class TextPainter {
 public:
  TextPainter();
  ~TextPainter();

  PaintedText Paint(const Label& label, float pixels_per_unit);
  TextProblems Check(const Label& label);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace quillory
