// A banner for the maker's other apps, which leads to the store or to a list. Documents on the maker's web server say
// whether it is shown and what it holds.
#pragma once

#include "app/cross_promo_documents.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tap_area.h"

namespace quillory::CrossPromo {

// The list shows its first apps only, so that a document that names thousands builds no more rows and starts no
// more downloads than a person would scroll through.
inline constexpr int kMostAppsShown = 50;

class CrossPromoManager : public Component {
 public:
  // Ends in "/crosspromo". While it is "", nothing is fetched or shown.
  std::string sHomeURL;
  std::string sGameName = "quillory";
  int numOfItemInViewPort = 4;

  // The banner.
  Node mPromoBg;
  Ref<TapArea> button;
  Ref<Sprite> imgiCon;
  Ref<Label> txtTitle;
  std::string sprLoadingImage;

  // The list.
  CrossPromoAppDatabase crossPromoAppDatabase;
  Node AppsList;
  Node TransparentBG;
  Ref<ScrollView> listView;
  Ref<Grid> ContentParent;
  Template PrefabCrossPromo;
  Node ClosedButton;

  void CloseList();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

  void OnSettings(const std::optional<SettingsDocument>& settings);
  void OnMainPage(const std::optional<MainPageDocument>& page);
  void OnBannerTap();
  void OnAppList(const std::optional<CrossPromoAppDatabase>& list);
  void ShowList();

  std::string sURL;
  bool _isNewVersionComing = false;
  std::string _sIConURL;
  std::string _sTITLLE;
  bool _isOpenList = false;
  std::string _sGoogleURL;
  std::string _sJsonURL;
  std::vector<Node> listApps;
};

}  // namespace quillory::CrossPromo
