#include "app/cross_promo_util.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/app.h"
#include "engine/files.h"
#include "platform/system.h"
#include "platform/web.h"

namespace quillory::CrossPromo::Util {
namespace {

constexpr const char* kCacheFolder = "crosspromo";
constexpr size_t kLongestName = 100;
constexpr int kIconPixels = 256;

// The lower left corner of a picture that is large enough, or else all of it.
Image IconOf(Image picture) {
  if (!picture || picture->width < kIconPixels || picture->height < kIconPixels) return picture;
  return std::make_shared<Bitmap>(picture->Cropped(0, picture->height - kIconPixels, kIconPixels, kIconPixels));
}

void Save(const std::filesystem::path& path, std::string_view bytes) {
  try {
    WriteFileAtomically(path, bytes);
  } catch (const std::runtime_error& error) {
    LogWarning(fmt::format("[CrossPromo] cannot cache {}: {}", path.string(), error.what()));
  }
}

}  // namespace

// The hash keeps apart addresses that end alike, such as two apps' "icon.png".
std::filesystem::path CachePath(const std::string& url) {
  std::string name = url.substr(url.rfind('/') + 1, kLongestName);
  std::ranges::replace_if(
      name, [](unsigned char c) { return c > 'z' || (!std::isalnum(c) && c != '.'); }, '_');
  return Service<System>().DataFolder() / kCacheFolder / fmt::format("{:016x}-{}", std::hash<std::string>()(url), name);
}

std::string LoadFile(const std::filesystem::path& path) { return ReadFile(path).value_or(""); }

Image LoadPNG(const std::filesystem::path& path) { return DecodeImage(LoadFile(path), kIconBounds); }

Routine LoadDataByURL(std::string urlImage, bool IsImage, bool canSave, bool IsNewVersionComing,
                      Action<Image, std::string> callBack, std::function<bool(const std::string&)> isSound) {
  const auto usable_text = [&](const std::string& text) { return !isSound || isSound(text) ? text : ""; };
  const std::filesystem::path path = CachePath(urlImage);
  co_await NextFrame();

  const Image cached_image = IsImage ? IconOf(LoadPNG(path)) : nullptr;
  const std::string cached_text = IsImage ? "" : usable_text(LoadFile(path));
  if (IsNewVersionComing || (!cached_image && cached_text.empty())) {
    const auto transfer = Service<WebClient>().Send({.url = urlImage});
    while (!transfer->isDone) co_await NextFrame();

    const Image image = IsImage ? DecodeImage(transfer->body, kIconBounds) : nullptr;
    const std::string text = IsImage ? "" : usable_text(transfer->body);
    if (transfer->Succeeded() && (image || !text.empty())) {
      if (canSave) Save(path, transfer->body);
      co_return callBack(image, text);
    }
    std::string why = transfer->Succeeded() ? "its content is malformed" : transfer->Failure();
    if (transfer->Succeeded() && IsImage) why = WhyNotDecoded(transfer->body, kIconBounds);
    LogWarning(fmt::format("[CrossPromo] cannot use {}: {}", urlImage, why));
  }
  callBack(cached_image, cached_text);
}

Routine LoadIcon(std::string url, bool IsNewVersionComing, Ref<Sprite> sprite) {
  return LoadDataByURL(std::move(url), /*IsImage=*/true, /*canSave=*/true, IsNewVersionComing,
                       [sprite](const Image& icon, const std::string&) {
                         if (icon && sprite) sprite->SetBitmap(icon);
                       });
}

}  // namespace quillory::CrossPromo::Util
