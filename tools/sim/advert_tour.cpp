// The tour of the adverts and promotions, with all of them switched on.
#include <map>

#include "app/google_ad_mob_controller.h"
#include "platform/config.h"
#include "platform/web.h"
#include "sim/menu_walk.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Answers with a cross-promotion of two apps. It has no icons, so the placeholders stay.
class PromotionServer final : public WebClient {
 public:
  static constexpr const char* kAddress = "https://promo.example";

  std::shared_ptr<const WebTransfer> Send(WebRequest request) override {
    const auto found = documents_.find(request.url.substr(request.url.rfind('/') + 1));
    return std::make_shared<WebTransfer>(found == documents_.end() ? WebTransfer{true, "", 404}
                                                                   : WebTransfer{true, "", 200, found->second});
  }
  std::shared_ptr<const WebTransfer> Ping(const std::string&) override {
    return std::make_shared<WebTransfer>(WebTransfer{.isDone = true});
  }

 private:
  const std::map<std::string, std::string> documents_{
      {"settings.json", R"({"isShow": true, "vr": 1, "mainPageUrl": "https://promo.example/main.json"})"},
      {"main.json", R"({"ttl": "Try our other games", "openList": true, "iconUrl": "https://promo.example/icon.png",
                        "listJsonUrl": "https://promo.example/list.json"})"},
      {"list.json", R"({"CrossPromoAppObjects": [
          {"ttl": "Glintfind", "det": "Spot the hidden gems", "iconUrl": "https://promo.example/a/icon.png"},
          {"ttl": "Letters", "det": "Learn to read and write", "iconUrl": "https://promo.example/b/icon.png"}]})"},
  };
};

void SwitchAdvertsOn(App& app) {
  Config& config = app.Service<Config>();
  config.Set("adFree", false);
  config.Set("houseAdStoreLink", std::string("market://details?id=glintfind"));
  config.Set("crossPromoAddress", std::string(PromotionServer::kAddress));
  app.Provide<WebClient>(std::make_shared<PromotionServer>());
}

}  // namespace

void TourAdverts(Gallery& gallery) {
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
