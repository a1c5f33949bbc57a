#include "platform/desktop/local_ads.h"

#include <thread>

#include "engine/stage.h"

namespace quillory {

void LocalAds::Initialize(const std::string&, Action<> on_ready) { reports_.push_back(std::move(on_ready)); }

AdId LocalAds::LoadBanner(const std::string&, BannerPlace place) {
  banners_[++last_id_] = panels_.banner(App::Current().stage().lasting(), place);
  return last_id_;
}

void LocalAds::SetBannerShown(AdId banner, bool shown) { banners_.at(banner)->SetActive(shown); }

void LocalAds::Load(AdKind kind, const std::string&, Action<std::optional<AdId>> on_loaded) {
  loaded_[++last_id_] = kind;
  reports_.push_back([on_loaded, ad = last_id_] { on_loaded(ad); });
}

void LocalAds::Show(AdId ad, Action<AdEvent> on_event) {
  const auto tell = [this, on_event](AdEvent event) { reports_.push_back([on_event, event] { on_event(event); }); };
  const auto loaded = loaded_.extract(ad);
  if (!loaded || (open_panel_ && open_panel_->IsShown())) return tell(AdEvent::FailedToShow);
  open_panel_ = panels_.fullScreen(App::Current().stage().lasting(), loaded.mapped(), tell);
  tell(AdEvent::Opened);
}

void LocalAds::Destroy(AdId ad) {
  loaded_.erase(ad);
  if (const auto banner = banners_.extract(ad); banner && banner.mapped()) banner.mapped()->Destroy();
}

// The frame waits for the reporting thread, which takes microseconds. So a report always arrives in the frame after
// its cause, and a run repeats from its seed.
void LocalAds::Poll() {
  if (reports_.empty()) return;
  const std::jthread reporter([reports = std::exchange(reports_, {})] {
    for (const Action<>& report : reports) report();
  });
}

}  // namespace quillory
