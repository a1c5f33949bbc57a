/*
 * Checks the ads that GoogleAdMobController shows on a simulated device: what appears by default,
 * when a rewarded video pays, and how banners and the interstitial return. The short runs of 0.1
 * seconds give a requested ad time to load.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/google_ad_mob_controller.h"
#include "platform/config.h"
#include "sim/device.h"

namespace quillory {
namespace {

Ref<GoogleAdMobController> Manager() { return GoogleAdMobController::Instance(); }

sim::Device::Options WithAds() {
  // Without this, banners and the interstitial stay away, as the first test shows.
  return {.prepare = [](App& app) { app.Service<Config>().Set("adFree", false); }};
}

TEST(Advertising, ByDefaultOnlyRewardedVideoShowsAndItPaysOnceOnTheMainThread) {
  sim::Device device;
  device.Run(0.1);
  Manager()->ShowBannerAdTop();
  Manager()->ShowBannerAdBottom();
  // True here does not mean that an ad is on screen: the loop below finds none.
  EXPECT_TRUE(Manager()->ShowOrRequestInterstitial());
  for (const char* ad : {"TopBannerAd", "BottomBannerAd", "InterstitialAd"}) EXPECT_FALSE(device.IsShown(ad)) << ad;

  std::vector<std::thread::id> rewards;
  device.app().SetTimeScale(0);
  Manager()->ShowRewardedAd([&] { rewards.push_back(std::this_thread::get_id()); });
  // The video runs on at time scale 0 but stands still in the background: 4 + 0.5 seconds do not
  // pay, 7.5 do, and the 10 between them do not count.
  device.Run(4);
  device.app().SetInBackground(true);
  device.Run(10);
  device.app().SetInBackground(false);
  device.Run(0.5);
  EXPECT_TRUE(rewards.empty());
  device.Run(3);
  EXPECT_EQ(rewards, std::vector{std::this_thread::get_id()});

  EXPECT_FALSE(Manager()->isRewardedAdLoad());
  device.Tap("RewardedAd/ContinueButton");
  device.Run(0.1);
  EXPECT_FALSE(device.IsShown("RewardedAd"));
  // The next video is loaded once this one is closed, not when it has paid.
  EXPECT_TRUE(Manager()->isRewardedAdLoad());
  EXPECT_EQ(rewards.size(), 1u);
}

TEST(Advertising, AVideoThatWasNotReadyOrIsClosedEarlyPaysNothing) {
  sim::Device device;
  Manager()->ShowRewardedAd([] { ADD_FAILURE() << "nothing was loaded"; });
  device.Run(0.1);
  Manager()->ShowRewardedAd([] { ADD_FAILURE() << "it was closed early"; });
  device.Run(1);
  device.Press(Key::Back);
  // Long enough for a video to pay, had closing it not ended it.
  device.Run(6);

  bool paid = false;
  Manager()->ShowRewardedAd([&] { paid = true; });
  device.Run(6);
  EXPECT_TRUE(paid);
}

TEST(Advertising, BannersAreKeptAndAnInterstitialShowsOnce) {
  sim::Device device(WithAds());
  Manager()->HideBanners();
  Manager()->ShowBannerAdTop();
  const Node banner = device.Require("TopBannerAd");
  EXPECT_FALSE(device.IsShown("BottomBannerAd"));
  Manager()->HideBanners();
  EXPECT_FALSE(banner->IsShown());
  Manager()->ShowBannerAdTop();
  EXPECT_TRUE(banner->IsShown());

  device.Run(0.1);
  EXPECT_TRUE(Manager()->ShowOrRequestInterstitial());
  device.Tap("InterstitialAd/CloseButton");
  device.Run(1);
  // A second after the close none is ready, so it is this call that requests the next one.
  EXPECT_FALSE(Manager()->ShowOrRequestInterstitial());
  EXPECT_FALSE(device.IsShown("InterstitialAd"));
  device.Run(0.1);
  EXPECT_TRUE(Manager()->ShowOrRequestInterstitial());
  EXPECT_TRUE(device.IsShown("InterstitialAd"));
}

}  // namespace
}  // namespace quillory
