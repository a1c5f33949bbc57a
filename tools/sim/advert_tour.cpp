// The tour of the adverts and promotions, with all of them switched on.
#include "app/google_ad_mob_controller.h"
#include "sim/adverts.h"
#include "sim/menu_walk.h"
#include "sim/screens.h"

namespace quillory::sim {

// Each picture needs the screen before it, so the steps form one walk from the main menu, and
// every advert is closed before the next is sought.
void TourAdverts(Gallery& gallery) {
  // Captured by reference and read when the app is prepared. It is false for the walk to the main
  // menu, then true before the restart, which brings the adverts in.
  bool has_adverts = false;
  Device device({.prepare = [&](App& app) {
    if (has_adverts) SwitchAdvertsOn(app);
  }});
  ReachMainMenu(device, "Maya", gallery.language());
  has_adverts = true;
  device.Restart();
  device.Tap("PlayButton");
  device.WaitFor("HouseAd");
  gallery.Take(device, "house_ad");
  device.Tap("HouseAd/CloseButton");
  device.Tap("PipquestSetup/CloseButton");

  device.WaitFor("PromoBanner");
  gallery.Take(device, "promo_banner", 3);
  device.Tap("PromoBanner");
  device.WaitFor("PromoList/Apps");
  gallery.Take(device, "promo_list");
  device.Press(Key::Back);

  device.Tap("FreeCoinsButton");
  device.WaitFor("RewardedAd");
  gallery.Take(device, "rewarded_ad");
  // The button is waited for separately, as the advert is pictured first while it still runs.
  device.WaitFor("RewardedAd/ContinueButton");
  gallery.Take(device, "rewarded_ad_done", 0.1);
  device.Tap("RewardedAd/ContinueButton");
  gallery.Take(device, "coin_flight", 1.2);

  // Only the games ask for banners.
  GoogleAdMobController::Instance()->ShowBannerAdTop();
  GoogleAdMobController::Instance()->ShowBannerAdBottom();
  gallery.Take(device, "banners");
  GoogleAdMobController::Instance()->HideBanners();

  device.Press(Key::Back);
  device.WaitFor("InterstitialAd");
  gallery.Take(device, "interstitial_ad");
}

}  // namespace quillory::sim
