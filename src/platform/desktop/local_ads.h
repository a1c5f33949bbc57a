// Advertisements that need no network: panels that the game draws itself.
#pragma once

#include <map>
#include <vector>

#include "engine/app.h"
#include "platform/ads.h"

namespace quillory {

class LocalAds final : public Ads, public Poller {
 public:
  // These add a panel to `parent`. A full-screen one tells of the reward and of its closing, and then removes itself.
  struct Panels {
    std::function<Node(const Node& parent, BannerPlace)> banner;
    std::function<Node(const Node& parent, AdKind, Action<AdEvent> tell)> fullScreen;
  };

  explicit LocalAds(Panels panels) : panels_(std::move(panels)) {}

  void Initialize(const std::string& application_id, Action<> on_ready) override;
  AdId LoadBanner(const std::string& unit_id, BannerPlace place) override;
  void SetBannerShown(AdId banner, bool shown) override;
  void Load(AdKind kind, const std::string& unit_id, Action<std::optional<AdId>> on_loaded) override;
  bool CanShow(AdId ad) const override { return loaded_.contains(ad); }
  void Show(AdId ad, Action<AdEvent> on_event) override;
  void Destroy(AdId ad) override;

  void Poll() override;

 private:
  Panels panels_;
  AdId last_id_ = 0;
  std::map<AdId, Node> banners_;
  std::map<AdId, AdKind> loaded_;
  Node open_panel_;
  std::vector<Action<>> reports_;
};

}  // namespace quillory
