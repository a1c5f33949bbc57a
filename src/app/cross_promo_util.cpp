#include "app/cross_promo_util.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/text.h"
#include "platform/data_troubles.h"
#include "platform/system.h"
#include "platform/web.h"

namespace quillory::CrossPromo::Util {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCacheFolder = "crosspromo";
constexpr size_t kLongestName = 100;
constexpr int kIconPixels = 256;

// The lower left corner of a picture that is large enough, or else all of it.
Image IconOf(Image picture) {
  if (!picture || picture->width < kIconPixels || picture->height < kIconPixels) return picture;
  return std::make_shared<Bitmap>(picture->Cropped(0, picture->height - kIconPixels, kIconPixels, kIconPixels));
}

class DownloadTurn;

// The device's downloads that are running, and those that wait for their turn, first in line first.
struct DownloadQueue {
  int running = 0;
  std::list<const DownloadTurn*> waiting;
};

// A place in the queue, held for as long as the download runs. A routine that ends while it waits leaves the line.
class DownloadTurn {
 public:
  DownloadTurn() : queue_(State<DownloadQueue>()), place_(queue_.waiting.insert(queue_.waiting.end(), this)) {}
  DownloadTurn(const DownloadTurn&) = delete;
  DownloadTurn& operator=(const DownloadTurn&) = delete;
  ~DownloadTurn() {
    if (has_come_) {
      --queue_.running;
    } else {
      queue_.waiting.erase(place_);
    }
  }

  bool HasCome() {
    if (!has_come_ && queue_.running < kDownloadsAtOnce && place_ == queue_.waiting.begin()) {
      queue_.waiting.erase(place_);
      ++queue_.running;
      has_come_ = true;
    }
    return has_come_;
  }

 private:
  DownloadQueue& queue_;
  std::list<const DownloadTurn*>::iterator place_;
  bool has_come_ = false;
};

// Keeps `kept` and the newest of the other files, as many as the bounds allow. Whatever cannot be removed now is
// tried again after the next download.
void TrimCache(const fs::path& kept) {
  struct Cached {
    fs::file_time_type written;
    std::uintmax_t bytes;
    fs::path path;
  };
  std::vector<Cached> others;
  std::uintmax_t bytes = 0;
  std::error_code error;
  for (fs::directory_iterator entry(kept.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    Cached file{entry->last_write_time(error), entry->file_size(error), entry->path()};
    if (error) break;
    if (file.path == kept) {
      bytes += file.bytes;
    } else {
      others.push_back(std::move(file));
    }
  }
  std::ranges::sort(others, [](const Cached& a, const Cached& b) {
    return a.written != b.written ? a.written > b.written : a.path < b.path;
  });
  int files = 1;
  for (const Cached& file : others) {
    bytes += file.bytes;
    if (++files > kMostCachedFiles || bytes > kMostCachedBytes) fs::remove(file.path, error);
  }
}

void Save(const fs::path& path, std::string_view bytes) {
  try {
    WriteFileAtomically(path, bytes);
    TrimCache(path);
  } catch (const std::runtime_error& error) {
    LogWarning(fmt::format("[CrossPromo] cannot cache {}: {}", path.string(), error.what()));
  }
}

// Beside the cache file of an image that could not be had: how many times in a row, and when it may be asked for again.
class IconPause {
 public:
  IconPause(const std::string& url, const fs::path& cached) : url_(url), path_(cached.string() + ".failed") {}

  bool Lasts() const {
    if (State<FailedThisRun>().urls.contains(url_)) return true;
    const Record record = Read();
    const std::int64_t wait = record.retryAtMillis - Now();
    // A longer one was written under a clock that has been set back since.
    return wait > 0 && wait <= Millis(kLongestIconPause);
  }

  // Returns the pause, in minutes.
  std::int64_t Start() {
    State<FailedThisRun>().urls.insert(url_);
    const int failures = std::min(Read().failures, kDoublingsToTheLongest) + 1;
    const std::int64_t pause = std::min(Millis(kFirstIconPause) << (failures - 1), Millis(kLongestIconPause));
    Save(path_, nlohmann::json{{"failures", failures}, {"retryAtMillis", Now() + pause}}.dump());
    return pause / Millis(std::chrono::minutes(1));
  }

  void End() const {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }

 private:
  struct FailedThisRun {
    std::unordered_set<std::string> urls;
  };
  struct Record {
    int failures = 0;
    std::int64_t retryAtMillis = 0;
  };
  static constexpr int kDoublingsToTheLongest = 8;  // 10 minutes doubled eight times passes a day.
  static constexpr std::uintmax_t kLargestRecord = 256;

  static std::int64_t Now() { return App::Current().clock().UtcMillis(); }
  static std::int64_t Millis(std::chrono::milliseconds span) { return span.count(); }

  // A record that cannot be read, or that is no regular file of a record's size, counts as none.
  Record Read() const {
    const auto json =
        nlohmann::json::parse(ReadFile(path_, kLargestRecord).value_or(""), nullptr, /*allow_exceptions=*/false);
    const auto failures = json.is_object() ? json.value("failures", nlohmann::json()) : nlohmann::json();
    const auto retry_at = json.is_object() ? json.value("retryAtMillis", nlohmann::json()) : nlohmann::json();
    if (!failures.is_number_integer() || !retry_at.is_number_integer()) return {};
    return {std::max(0, failures.get<int>()), retry_at.get<std::int64_t>()};
  }

  std::string url_;
  fs::path path_;
};

}  // namespace

std::string ShownText(std::string_view text) { return FirstCharacters(text, kLongestShownText); }

// The hash keeps apart addresses that end alike, such as two apps' "icon.png".
fs::path CachePath(const std::string& url) {
  std::string name = url.substr(url.rfind('/') + 1, kLongestName);
  std::ranges::replace_if(
      name, [](unsigned char c) { return c > 'z' || (!std::isalnum(c) && c != '.'); }, '_');
  return Service<System>().DataFolder() / kCacheFolder / fmt::format("{:016x}-{}", std::hash<std::string>()(url), name);
}

std::string LoadFile(const fs::path& path) { return ReadDataFile(path, kMostCachedBytes).bytes; }

Image LoadPNG(const fs::path& path) { return DecodeImage(LoadFile(path), kIconBounds); }

Routine LoadDataByURL(std::string urlImage, bool IsImage, bool canSave, bool IsNewVersionComing,
                      Action<Image, std::string> callBack, std::function<bool(const std::string&)> isSound) {
  const auto usable_text = [&](const std::string& text) { return !isSound || isSound(text) ? text : ""; };
  const fs::path path = CachePath(urlImage);
  co_await NextFrame();

  const Image cached_image = IsImage ? IconOf(LoadPNG(path)) : nullptr;
  const std::string cached_text = IsImage ? "" : usable_text(LoadFile(path));
  std::optional<IconPause> pause;
  if (IsImage) pause.emplace(urlImage, path);
  if ((IsNewVersionComing || (!cached_image && cached_text.empty())) && !(pause && pause->Lasts())) {
    DownloadTurn turn;
    while (!turn.HasCome()) co_await NextFrame();
    const auto transfer = Service<WebClient>().Send({.url = urlImage});
    while (!transfer->isDone) co_await NextFrame();

    const Image image = IsImage ? DecodeImage(transfer->body, kIconBounds) : nullptr;
    const std::string text = IsImage ? "" : usable_text(transfer->body);
    if (transfer->Succeeded() && (image || !text.empty())) {
      if (canSave) Save(path, transfer->body);
      if (pause) pause->End();
      co_return callBack(image, text);
    }
    std::string why = transfer->Succeeded() ? "its content is malformed" : transfer->Failure();
    if (transfer->Succeeded() && IsImage) why = WhyNotDecoded(transfer->body, kIconBounds);
    if (pause) why += fmt::format("; it is asked for again in a later run, after {} minutes", pause->Start());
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
