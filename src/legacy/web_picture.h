// Pictures that come from the web and are kept in files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/component.h"

namespace quillory {

struct WebTransfer;

// Null where there is none to show.
using Picture = std::shared_ptr<const Bitmap>;

// The largest pictures that are decoded: a learning card's picture (the sample icon is one) fills a card some hundreds
// of pixels wide, and a photo at most a large screen. A larger one would only be shrunk, so it is refused before it is
// decoded.
inline constexpr PixelSize kLearningCardBounds{1024, 1024};
inline constexpr PixelSize kPhotoBounds{2048, 2048};

// Both are settings.
std::string SampleIconAddress();
std::string SamplePhotoAddress();

// Null when the file is missing or holds no picture within the bounds.
Picture LoadPictureFile(const std::filesystem::path& file, PixelSize bounds);

class PictureDownload {
 public:
  PictureDownload(std::string url, PixelSize bounds);

  bool IsDone() const;
  // Once it is done. Logs why when there is no picture within the bounds.
  Picture Decode() const;
  // Writes the bytes as they came. A failure is only logged, since the picture can be fetched again.
  void SaveTo(const std::filesystem::path& file) const;

 private:
  std::string url_;
  PixelSize bounds_;
  std::shared_ptr<const WebTransfer> transfer_;
};

enum class CacheUse { None, WriteOnly, ReadAndWrite };

// After a frame, hands `show` the picture in the cache file or else the downloaded sample icon, which then fills that
// file. When the download fails, or brings a picture larger than a learning card, `show` gets no picture and the file
// is left alone.
Routine LoadSampleIcon(std::filesystem::path cache_file, CacheUse cache_use, Action<Picture> show);

}  // namespace quillory
