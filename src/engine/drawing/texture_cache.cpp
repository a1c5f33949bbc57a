/*
 * Holds textures by key and keeps a running estimate of their memory. Find and Add stamp an entry
 * with the current picture's number; Trim drops the entries with the oldest stamps until the
 * budget is met, then starts the next number.
 */
#include "engine/drawing/texture_cache.h"

namespace quillory {
namespace {

size_t BytesOf(const TextureCache::Entry& entry) {
  constexpr size_t kBookkeeping = 1024;
  // Trim subtracts the same sum that Add put in, so an entry's size must not change in between. A
  // 256 by 64 texture counts as 66560 bytes.
  return static_cast<size_t>(entry.size.x * entry.size.y) * 4 + kBookkeeping;
}

}  // namespace

TextureCache::Entry* TextureCache::Find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = picture_;
  return &found->second;
}

TextureCache::Entry& TextureCache::Add(const std::string& key, const Bitmap& bitmap, Vec2 top_left) {
  // Meant for a key that Find has missed, as the bytes are added in full.
  Entry& entry = entries_[key];
  entry.isOpaque =
      std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](auto pixel) { return pixel >> 24 == 255; });
  // Streaming, because the software renderer run-length encodes static textures anew whenever their tint changes.
  entry.texture.reset(SDL_CreateTexture(renderer_, entry.isOpaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  entry.topLeft = top_left;
  entry.lastUse = picture_;
  // Counted up first, so 0 is never given out.
  entry.serial = ++serials_;
  bytes_ += BytesOf(entry);
  return entry;
}

void TextureCache::Trim(size_t budget_bytes) {
  while (bytes_ > budget_bytes) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    // If even the oldest was used in this picture, all were.
    if (oldest->second.lastUse == picture_) break;
    bytes_ -= BytesOf(oldest->second);
    entries_.erase(oldest);
  }
  ++picture_;
}

void TextureCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace quillory
