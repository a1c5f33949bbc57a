// Pictures held as pixels: downloads, cached files and screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

// Decodes the bytes of a PNG or JPEG file; null for anything else.
std::shared_ptr<const Bitmap> DecodeImage(std::string_view bytes);

}  // namespace quillory
