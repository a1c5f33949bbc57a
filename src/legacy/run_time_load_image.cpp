/*
 * Every picture fetched here reaches the sprite through ShowPicture, where null stands for a
 * failure and changes nothing. The two icon routines leave waiting and caching to LoadSampleIcon;
 * the other two poll their own download once a frame.
 */
#include "legacy/run_time_load_image.h"

#include "engine/app.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr const char* kCacheFile = "android.png";
constexpr float kPauseSeconds = 4;

}  // namespace

Routine RunTImeLoadImage::LoadImage() {
  return LoadSampleIcon(Service<System>().DataFolder() / kCacheFile, CacheUse::ReadAndWrite,
                        Bind(&RunTImeLoadImage::ShowPicture));
}

Routine RunTImeLoadImage::LoadJsonFromServer() {
  return LoadSampleIcon(Service<System>().CacheFolder() / kCacheFile, CacheUse::WriteOnly,
                        Bind(&RunTImeLoadImage::ShowPicture));
}

Routine RunTImeLoadImage::DownloadImg() {
  const PictureDownload download(SamplePhotoAddress(), kPhotoBounds);
  while (!download.IsDone()) co_await NextFrame();
  const Picture picture = download.Decode();
  if (picture) LogInfo(" texture : ARGB32");  // The pixel format of every Bitmap.
  ShowPicture(picture);
}

Routine RunTImeLoadImage::LoadImage1() {
  co_await Seconds(kPauseSeconds);
  // The address is read after the pause, so a change to url within those four seconds still takes
  // effect.
  const PictureDownload download(url, kPhotoBounds);
  while (!download.IsDone()) co_await NextFrame();
  ShowPicture(download.Decode());
}

void RunTImeLoadImage::ShowPicture(const Picture& picture) {
  if (picture) m_Sprite->SetBitmap(picture);
}

}  // namespace quillory
