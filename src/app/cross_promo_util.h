// Fetches the cross-promotion's documents and icons through a cache in the data folder.
#pragma once

#include <chrono>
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
// Downloads take turns, so that a long list cannot start them all at once; the rest wait in the order they asked.
inline constexpr int kDownloadsAtOnce = 4;
// The cache folder keeps its newest files within both bounds and lets the oldest go.
inline constexpr int kMostCachedFiles = 256;
inline constexpr std::uintmax_t kMostCachedBytes = 16 * 1024 * 1024;

// An icon that cannot be had is not asked for again in the same run, and in later runs only after a pause that
// starts at the first and doubles with each failure in a row, up to the longest.
inline constexpr std::chrono::minutes kFirstIconPause{10};
inline constexpr std::chrono::hours kLongestIconPause{24};

// A banner or a row has room for a few lines; a longer text would take long to lay out only to be cut.
inline constexpr int kLongestShownText = 200;

// The characters of a document's text that are shown, at most kLongestShownText of them.
std::string ShownText(std::string_view text);

// Always a plain file in the cache's own folder, whatever the address.
std::filesystem::path CachePath(const std::string& url);
// "" and null for a file that is missing or unreadable, or for a picture larger than an icon.
std::string LoadFile(const std::filesystem::path& path);
Image LoadPNG(const std::filesystem::path& path);

// Hands an image or a text to `callBack`: from the cache if that holds a sound one and no new version is coming,
// otherwise from the web. After a failed download it is the cached one, or null and "" when there is none; so it is
// while an image waits out its pause.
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
