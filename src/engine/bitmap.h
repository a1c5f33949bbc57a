// Pictures held as pixels: downloads, cached files and screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, not premultiplied, top row first.

  // The part whose top left corner is (left, top); it must lie inside the picture.
  Bitmap Cropped(int left, int top, int crop_width, int crop_height) const;
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;
};

// Pixels across and down.
struct PixelSize {
  int width = 0;
  int height = 0;

  bool FitsIn(PixelSize bounds) const { return width <= bounds.width && height <= bounds.height; }
};

// The size that the header of a PNG (IHDR) or a JPEG (its frame header) declares, read without decoding anything;
// nothing for other bytes, or a header that is cut short.
std::optional<PixelSize> DeclaredImageSize(std::string_view bytes);

// Decodes the bytes of a PNG or JPEG file whose declared size is not zero and fits in `bounds`; null for anything
// else. A larger picture is refused before a pixel of it is decoded, so it costs neither time nor memory.
std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes, PixelSize bounds);
// Why DecodeImage gave nothing, for the log.
std::string WhyNotDecoded(std::string_view bytes, PixelSize bounds);

}  // namespace quillory
