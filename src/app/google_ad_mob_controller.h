// The app's advertising: at most one top banner, one bottom banner, one interstitial and one rewarded video.
// The games and menus decide when they are shown.
#pragma once

#include <memory>
#include <optional>

#include "engine/app.h"
#include "platform/ads.h"

namespace quillory {

class MainThreadInbox;

class GoogleAdMobController : public Component, public Published<GoogleAdMobController> {
 public:
  // No banners and no interstitials. Rewarded video, which the player asks for, is not affected.
  bool isAdFreeForEditor = false;

  void ShowBannerAdTop();
  void ShowBannerAdBottom();
  void HideBannerAdTop() { HideBanner(bannerViewTop); }
  void HideBannerAdBottom() { HideBanner(bannerViewBottom); }
  void HideBanners();

  // Starts a load when the answer is no.
  bool IsInterstitialAdLoad();
  void ShowInterstitialAd();
  void RequestAndLoadInterstitialAd();
  // Shows the interstitial if one is loaded, and otherwise asks for one. Returns whether one was loaded.
  bool ShowOrRequestInterstitial();

  bool isRewardedAdLoad() const { return CanShow(rewardedAd); }
  // Only when none is held.
  void LoadRewardedAd();
  void RequestAndLoadRewardedAd();
  // `callback` runs on the main thread once the reward is earned. With no video ready it is dropped.
  void ShowRewardedAd(Action<> callback);

 private:
  using HeldAd = std::optional<AdId>;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // A callback for the provider's thread, which has `handler` called on the main one.
  template <class... Args>
  Action<Args...> OnMainThread(void (GoogleAdMobController::*handler)(Args...));
  void OnInitialized();
  void OnInterstitialLoaded(HeldAd ad) { Hold(interstitialAd, ad); }
  void OnRewardedLoaded(HeldAd ad) { Hold(rewardedAd, ad); }
  void OnRewardedEvent(AdEvent event);

  void ShowBanner(HeldAd& banner, const char* unit_setting, BannerPlace place);
  static void HideBanner(HeldAd banner);
  static bool CanShow(HeldAd ad);
  static void Hold(HeldAd& slot, HeldAd loaded);
  static void Release(HeldAd& slot);

  HeldAd bannerViewTop;
  HeldAd bannerViewBottom;
  HeldAd interstitialAd;
  HeldAd rewardedAd;
  Action<> OnAdClosedEvent;
  std::shared_ptr<MainThreadInbox> inbox_;
};

}  // namespace quillory
