// Picture files made in memory for tests: whole ones of any size, and headers that declare a size they do not hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/files.h"
#include "sim/temporary_folder.h"

namespace quillory {

// A PNG file of one colour.
inline std::string PngOf(int width, int height, std::uint32_t argb = 0xFF2288CC) {
  const sim::TemporaryFolder folder;
  Bitmap{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height, argb)}.SavePng(folder.path() /
                                                                                                       "picture.png");
  return *ReadFile(folder.path() / "picture.png");
}

inline std::string BigEndian(std::uint32_t number, int bytes) {
  std::string text;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xFF);
  return text;
}

// A PNG's signature and a sound IHDR chunk that declares the size, of 8-bit colour with alpha, and nothing more: all
// that a decoder reads before it sets aside room for the pixels.
inline std::string PngHeaderDeclaring(std::uint32_t width, std::uint32_t height) {
  const std::string chunk = "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
  std::uint32_t crc = 0xFFFFFFFF;  // The chunk's CRC-32, which a decoder checks.
  for (const char byte : chunk) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + chunk + BigEndian(~crc, 4);
}

}  // namespace quillory
