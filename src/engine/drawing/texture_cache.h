// Keeps painted pictures as textures, and drops those unused longest when they take too much memory.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/bitmap.h"
#include "engine/drawing/handles.h"
#include "engine/geometry.h"

namespace quillory {

class TextureCache {
 public:
  struct Entry {
    TextureHandle texture;
    Vec2 size;     // Pixels.
    Vec2 topLeft;  // Pixels from the middle of the widget's box, y down.
    bool isOpaque = false;
    // Keeps a bitmap whose address is part of the key from being replaced by another at that address.
    std::shared_ptr<const Bitmap> source;
    std::int64_t lastUse = 0;
    // Told apart from every other texture that the cache has ever held, also one in the same place.
    std::uint64_t serial = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  Entry* Find(const std::string& key);
  Entry& Add(const std::string& key, const Bitmap& bitmap, Vec2 top_left);
  // Call between pictures; what the last one used is kept whatever the budget.
  void Trim(size_t budget_bytes);
  void Clear();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  size_t bytes_ = 0;
  std::int64_t picture_ = 0;
  std::uint64_t serials_ = 0;
};

}  // namespace quillory
