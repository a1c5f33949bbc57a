/*
 * A PictureDownload starts its transfer on construction, is polled until done and is then decoded;
 * a failure becomes a null picture and a line in the log. LoadSampleIcon puts a cache file around
 * it and downloads only when that file is not to be read or yields no picture.
 */
#include "legacy/web_picture.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/files.h"
#include "platform/config.h"
#include "platform/data_troubles.h"
#include "platform/web.h"

namespace quillory {

std::string SampleIconAddress() { return Service<Config>().String("sampleIconAddress"); }
std::string SamplePhotoAddress() { return Service<Config>().String("samplePhotoAddress"); }

Picture LoadPictureFile(const std::filesystem::path& file, PixelSize bounds) {
  // A picture that fits a card is far smaller than this, however it is compressed.
  constexpr std::uintmax_t kLargestFileBytes = 16 * 1024 * 1024;
  const FileRead read = ReadDataFile(file, kLargestFileBytes);
  return read.outcome == FileRead::Outcome::Read ? DecodeImage(read.bytes, bounds) : nullptr;
}

// url_ is declared before transfer_, so it is already filled from the moved argument when the
// request reads it. With the members swapped, url_ would be read before it exists.
PictureDownload::PictureDownload(std::string url, PixelSize bounds)
    : url_(std::move(url)), bounds_(bounds), transfer_(Service<WebClient>().Send({.url = url_})) {}

bool PictureDownload::IsDone() const { return transfer_->isDone; }

Picture PictureDownload::Decode() const {
  if (!transfer_->Succeeded()) {
    LogWarning(fmt::format("{} could not be downloaded: {}", url_, transfer_->Failure()));
    return nullptr;
  }
  Picture picture = DecodeImage(transfer_->body, bounds_);
  if (!picture) LogWarning(fmt::format("{} is not shown: {}", url_, WhyNotDecoded(transfer_->body, bounds_)));
  return picture;
}

void PictureDownload::SaveTo(const std::filesystem::path& file) const {
  try {
    WriteFileAtomically(file, transfer_->body);
  } catch (const std::runtime_error& error) {
    LogWarning(fmt::format("{} could not be cached: {}", url_, error.what()));
  }
}

// The path and the action are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine LoadSampleIcon(std::filesystem::path cache_file, CacheUse cache_use, Action<Picture> show) {
  co_await NextFrame();
  if (cache_use == CacheUse::ReadAndWrite) {
    if (const Picture cached = LoadPictureFile(cache_file, kLearningCardBounds)) {
      show(cached);
      co_return;
    }
  }

  LogInfo("LoadImage 1 ");
  const PictureDownload download(SampleIconAddress(), kLearningCardBounds);
  while (!download.IsDone()) co_await NextFrame();
  LogInfo("LoadImage 2 ");
  const Picture picture = download.Decode();
  // Showing comes before saving, so neither a slow nor a failed write keeps the picture back.
  show(picture);
  if (!picture) co_return;
  LogInfo("LoadImage 3 ");
  if (cache_use != CacheUse::None) download.SaveTo(cache_file);
  LogInfo("LoadImage 4 ");
}

}  // namespace quillory
