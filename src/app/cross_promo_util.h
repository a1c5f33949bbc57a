// Fetches the cross-promotion's documents and icons through a cache in the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/widgets/sprite.h"

namespace quillory::CrossPromo::Util {

using Image = std::shared_ptr<const Bitmap>;

// The icons are made at 256 x 256 pixels; twice that leaves room for a sharper one, and a larger picture, which
// would only be shrunk, is refused before it is decoded.
inline constexpr PixelSize kIconBounds{512, 512};

// Always a plain file in the cache's own folder, whatever the address.
std::filesystem::path CachePath(const std::string& url);
// "" and null for a file that is missing or unreadable, or for a picture larger than an icon.
std::string LoadFile(const std::filesystem::path& path);
Image LoadPNG(const std::filesystem::path& path);

// Hands an image or a text to `callBack`: from the cache if that holds a sound one and no new version is coming,
// otherwise from the web. After a failed download it is the cached one, or null and "" when there is none.
// `isSound` tells a text that can be used from an error page. Only what can be used is cached.
Routine LoadDataByURL(std::string urlImage, bool IsImage, bool canSave, bool IsNewVersionComing,
                      Action<Image, std::string> callBack, std::function<bool(const std::string&)> isSound = nullptr);

// `callBack` gets nothing when the document can be had from neither the web nor the cache.
template <class Document>
Routine LoadDocument(std::string url, bool canSave, bool IsNewVersionComing, Action<std::optional<Document>> callBack) {
  return LoadDataByURL(
      std::move(url), /*IsImage=*/false, canSave, IsNewVersionComing,
      [callBack](const Image&, const std::string& text) { callBack(Document::Parse(text)); },
      [](const std::string& text) { return Document::Parse(text).has_value(); });
}

// Shows the icon on `sprite` once it has arrived.
Routine LoadIcon(std::string url, bool IsNewVersionComing, Ref<Sprite> sprite);

}  // namespace quillory::CrossPromo::Util
