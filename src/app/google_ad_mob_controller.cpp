/*
 * Loads, shows and destroys ads through the Ads service, keeping the id of each in a slot that is
 * empty when no ad is held. Reports from the service are posted to inbox_ and handled in OnFrame,
 * so they change the slots on the main thread. OnWake must make the inbox before OnStart hands out
 * the first callback. Once initialized, an interstitial and a rewarded video are loaded ahead of
 * need, while a banner loads when first shown.
 */
#include "app/google_ad_mob_controller.h"

#include "app/main_thread_inbox.h"
#include "platform/config.h"

namespace quillory {
namespace {

const std::string& Setting(const char* key) { return Service<Config>().String(key); }

}  // namespace

// Only this component empties the inbox, so a report that outlives it is never run.
template <class... Args>
Action<Args...> GoogleAdMobController::OnMainThread(void (GoogleAdMobController::*handler)(Args...)) {
  // The callback holds a share of the inbox, so a late report can still post after this component
  // is gone. The arguments are copied because the work runs only when OnFrame empties the inbox.
  return [this, handler, inbox = inbox_](Args... args) { inbox->Post([=, this] { (this->*handler)(args...); }); };
}

void GoogleAdMobController::OnWake() {
  Publish(this);
  node()->KeepAcrossScenes();
  inbox_ = std::make_shared<MainThreadInbox>();
}

void GoogleAdMobController::OnStart() {
  Service<Ads>().Initialize(Setting("adApplicationId"), OnMainThread(&GoogleAdMobController::OnInitialized));
}

void GoogleAdMobController::OnInitialized() {
  RequestAndLoadInterstitialAd();
  RequestAndLoadRewardedAd();
}

void GoogleAdMobController::OnFrame() { inbox_->RunPosted(); }

void GoogleAdMobController::OnDestroy() {
  for (HeldAd* ad : {&interstitialAd, &bannerViewTop, &bannerViewBottom, &rewardedAd}) Release(*ad);
}

void GoogleAdMobController::ShowBannerAdTop() { ShowBanner(bannerViewTop, "adUnitTopBanner", BannerPlace::TopRight); }

void GoogleAdMobController::ShowBannerAdBottom() {
  ShowBanner(bannerViewBottom, "adUnitBottomBanner", BannerPlace::Bottom);
}

void GoogleAdMobController::HideBanners() {
  HideBannerAdTop();
  HideBannerAdBottom();
}

void GoogleAdMobController::ShowBanner(HeldAd& banner, const char* unit_setting, BannerPlace place) {
  if (isAdFreeForEditor) return;
  // Loaded once and then kept: hiding leaves the banner in its slot, so showing it again needs no
  // new load.
  if (!banner) banner = Service<Ads>().LoadBanner(Setting(unit_setting), place);
  Service<Ads>().SetBannerShown(*banner, true);
}

void GoogleAdMobController::HideBanner(HeldAd banner) {
  if (banner) Service<Ads>().SetBannerShown(*banner, false);
}

bool GoogleAdMobController::IsInterstitialAdLoad() {
  if (CanShow(interstitialAd)) return true;
  RequestAndLoadInterstitialAd();
  return false;
}

void GoogleAdMobController::ShowInterstitialAd() {
  // The interstitial's events are ignored; when it can no longer be shown, the next
  // IsInterstitialAdLoad replaces it.
  if (!isAdFreeForEditor && IsInterstitialAdLoad()) Service<Ads>().Show(*interstitialAd, [](AdEvent) {});
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  // The old ad goes first, so the slot is empty until a load succeeds.
  Release(interstitialAd);
  Service<Ads>().Load(AdKind::Interstitial, Setting("adUnitInterstitial"),
                      OnMainThread(&GoogleAdMobController::OnInterstitialLoaded));
}

bool GoogleAdMobController::ShowOrRequestInterstitial() {
  // With isAdFreeForEditor set this can be true although ShowInterstitialAd shows nothing.
  const bool is_loaded = IsInterstitialAdLoad();
  if (is_loaded) {
    ShowInterstitialAd();
  } else {
    RequestAndLoadInterstitialAd();
  }
  return is_loaded;
}

void GoogleAdMobController::LoadRewardedAd() {
  if (!rewardedAd) RequestAndLoadRewardedAd();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  Release(rewardedAd);
  Service<Ads>().Load(AdKind::Rewarded, Setting("adUnitRewarded"),
                      OnMainThread(&GoogleAdMobController::OnRewardedLoaded));
}

void GoogleAdMobController::ShowRewardedAd(Action<> callback) {
  if (!isRewardedAdLoad()) return RequestAndLoadRewardedAd();
  // Replaces the callback of an earlier video that earned no reward.
  OnAdClosedEvent = std::move(callback);
  Service<Ads>().Show(*rewardedAd, OnMainThread(&GoogleAdMobController::OnRewardedEvent));
}

void GoogleAdMobController::OnRewardedEvent(AdEvent event) {
  // The callback is kept here, so a reward reported after the closing still counts; the exchange
  // below lets it run once at most.
  if (event == AdEvent::Closed || event == AdEvent::FailedToShow) RequestAndLoadRewardedAd();
  if (event != AdEvent::RewardEarned) return;
  if (const Action<> reward = std::exchange(OnAdClosedEvent, nullptr)) Guarded(name(), reward);
}

bool GoogleAdMobController::CanShow(HeldAd ad) { return ad && Service<Ads>().CanShow(*ad); }

// Of two loads in a row the later one is kept; a failed one changes nothing.
void GoogleAdMobController::Hold(HeldAd& slot, HeldAd loaded) {
  if (!loaded) return;
  Release(slot);
  slot = loaded;
}

void GoogleAdMobController::Release(HeldAd& slot) {
  if (slot) Service<Ads>().Destroy(*slot);
  // Emptied after Destroy, so that the old id is not used again.
  slot.reset();
}

}  // namespace quillory
