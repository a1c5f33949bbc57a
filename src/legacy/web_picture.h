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

// Both are settings.
std::string SampleIconAddress();
std::string SamplePhotoAddress();

// Null when the file is missing or holds no picture.
Picture LoadPictureFile(const std::filesystem::path& file);

class PictureDownload {
 public:
  explicit PictureDownload(std::string url);

  bool IsDone() const;
  // Once it is done. Logs why when there is no picture.
  Picture Decode() const;
  // Writes the bytes as they came. A failure is only logged, since the picture can be fetched again.
  void SaveTo(const std::filesystem::path& file) const;

 private:
  std::string url_;
  std::shared_ptr<const WebTransfer> transfer_;
};

enum class CacheUse { None, WriteOnly, ReadAndWrite };

// After a frame, hands `show` the picture in the cache file or else the downloaded sample icon, which then fills that
// file. When the download fails, `show` gets no picture and the file is left alone.
Routine LoadSampleIcon(std::filesystem::path cache_file, CacheUse cache_use, Action<Picture> show);

}  // namespace quillory
