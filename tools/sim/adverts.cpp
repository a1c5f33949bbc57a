/*
 * Turns adverts on for an app without reaching the network. SwitchAdvertsOn changes the settings
 * and puts PromotionServer in place of the app's web client, so requests are answered at once from
 * fixed documents held in memory.
 */
#include "sim/adverts.h"

#include <map>

#include "platform/config.h"
#include "platform/web.h"

namespace quillory::sim {
namespace {

// Answers with a cross-promotion of two apps. It has no icons, so the placeholders stay.
class PromotionServer final : public WebClient {
 public:
  static constexpr const char* kAddress = "https://promo.example";

  std::shared_ptr<const WebTransfer> Send(WebRequest request) override {
    // Only the part after the last slash is looked up: a request ending in "a/icon.png" looks for
    // "icon.png", finds none and gets 404.
    const auto found = documents_.find(request.url.substr(request.url.rfind('/') + 1));
    return std::make_shared<WebTransfer>(found == documents_.end() ? WebTransfer{true, "", 404}
                                                                   : WebTransfer{true, "", 200, found->second});
  }
  std::shared_ptr<const WebTransfer> Ping(const std::string&) override {
    return std::make_shared<WebTransfer>(WebTransfer{.isDone = true});
  }

 private:
  // Each document leads to the next: settings.json names main.json, which names list.json. A
  // renamed key must be changed in the link to it as well.
  const std::map<std::string, std::string> documents_{
      {"settings.json", R"({"isShow": true, "vr": 1, "mainPageUrl": "https://promo.example/main.json"})"},
      {"main.json", R"({"ttl": "Try our other games", "openList": true, "iconUrl": "https://promo.example/icon.png",
                        "listJsonUrl": "https://promo.example/list.json"})"},
      {"list.json", R"({"CrossPromoAppObjects": [
          {"ttl": "Glintfind", "det": "Spot the hidden gems", "iconUrl": "https://promo.example/a/icon.png"},
          {"ttl": "Letters", "det": "Learn to read and write", "iconUrl": "https://promo.example/b/icon.png"}]})"},
  };
};

}  // namespace

void SwitchAdvertsOn(App& app) {
  Config& config = app.Service<Config>();
  config.Set("adFree", false);
  config.Set("houseAdStoreLink", std::string("market://details?id=glintfind"));
  config.Set("crossPromoAddress", std::string(PromotionServer::kAddress));
  app.Provide<WebClient>(std::make_shared<PromotionServer>());
}

}  // namespace quillory::sim
