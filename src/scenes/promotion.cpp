/*
 * Builds two promotions: a banner with a scrolling list of apps, and a dialog for a single app.
 * Each reads its address from Config and hands it to the script on its root, which does the rest.
 * The list is filled from a row template, while the dialog is complete once built and opens itself
 * at most once in a run.
 */
#include "scenes/promotion.h"

#include "app/cross_promo_manager.h"
#include "app/cross_promo_script.h"
#include "app/glintfind_ad_script.h"
#include "base/captions.h"
#include "engine/app.h"
#include "engine/input.h"
#include "platform/config.h"
#include "scenes/theme.h"

namespace quillory {
namespace {

using CrossPromo::CrossPromoManager;

// Stands in for an app's icon. The row and the banner start with it, and their scripts get its
// name as well.
constexpr const char* kPlaceholder = "PromoPlaceholder";
constexpr Vec2 kRowSize{860, 180};

// Held by State and not by a node, so it outlives the scene: a dialog built for a later scene
// still finds it set.
struct HouseAdHistory {
  bool wasShown = false;
};

void BuildRow(const Node& root) {
  root->SetSize(kRowSize);
  const Node face = AddPanel(root, "Face", Surface::Well, {}, kRowSize, 28)->node();
  MakeButton(root, face, 4);
  const auto row = root->Add<CrossPromo::CrossPromoScript>();
  row->button = root;
  row->SprLoadingImage = kPlaceholder;
  // Icon -410 to -270, text -245 to 315, download sign 340 to 404, within a half width of 430.
  row->imgIcon = AddSprite(face, kPlaceholder, {-340, 0}, {140, 140});
  row->textDetails =
      AddLabel(face, "Details", {35, 0}, {560, 156}, kBodyText.Sized(38).Aligned(Align::Left).Cuttable());
  AddSprite(face, "Icon_Download", {372, 0}, {64, 64})->SetColor(kPurple);
}

void AddBanner(CrossPromoManager& manager, Vec2 position) {
  const Node banner = manager.node()->AddChild("PromoBanner", position, kCrossPromoBannerSize);
  const Node face = AddPanel(banner, "Face", Surface::Glass, {}, kCrossPromoBannerSize)->node();
  manager.mPromoBg = banner;
  manager.button = MakeButton(banner, face, 4);
  manager.sprLoadingImage = kPlaceholder;
  manager.imgiCon = AddSprite(face, kPlaceholder, {-314, 0}, {84, 84});
  manager.txtTitle = AddLabel(face, "Title", {16, 0}, {530, 100}, kLightText.Aligned(Align::Left).Wrapped().Cuttable());
  AddSprite(face, "Icon_Download", {322, 0}, {56, 56})->SetColor(kGold);
}

void AddList(CrossPromoManager& manager) {
  const Dialog dialog = AddDialog(manager.node(), "PromoList", {960, 900});
  Localize(dialog.title, "More games");
  // The shield sits on the panel because the dialog's root stays shown. On the root it would take
  // the Back key even with the list closed.
  dialog.panel->Add<KeyShield>()->onBack = manager.Bind(&CrossPromoManager::CloseList);
  manager.AppsList = dialog.panel;
  manager.TransparentBG = dialog.scrim;
  manager.ClosedButton = AddCloseButton(dialog);
  // As wide as a row and high enough for four: 4 x 180 and three gaps of 16 make 768 of the 780
  // units.
  manager.listView = AddScrollView(dialog.panel, "Apps", {0, -26}, {kRowSize.x, 780});
  manager.ContentParent = manager.listView->content()->Add<Grid>();
  manager.ContentParent->cellSize = kRowSize;
  manager.ContentParent->spacing = {0, 16};
  manager.ContentParent->hangsFromOrigin = true;
  manager.PrefabCrossPromo = {"PromoApp", BuildRow};
  dialog.root->Show();  // The manager shows and hides the panel and the backdrop.
}

}  // namespace

Node BuildCrossPromo(const Node& parent, Vec2 bannerPosition) {
  return parent->Instantiate({"CrossPromo", [=](const Node& root) {
                                const auto manager = root->Add<CrossPromoManager>();
                                manager->sHomeURL = Service<Config>().String("crossPromoAddress");
                                AddBanner(*manager, bannerPosition);
                                AddList(*manager);
                              }});
}

Node BuildHouseAd(const Node& parent) {
  const Dialog dialog = AddDialog(parent, "HouseAd", {820, 860}, Tone::Purple, Layer::Popup);
  Localize(dialog.title, "More games");
  AddSprite(dialog.panel, "Glintfind", {0, 130}, {360, 360});
  AddLabel(dialog.panel, "AppName", {0, -130}, {700, 120}, kInkText.Sized(88), "Glintfind");
  const Button install = AddButton(dialog.panel, "InstallButton", Tone::Green, {0, -295}, {560, 140}, "Icon_Download");
  Localize(install.label, "Install now");

  const auto ad = dialog.root->Add<GlintfindAdScript>();
  ad->m_CloseButton = AddCloseButton(dialog);
  ad->m_InstallNowButton = install.root;
  ad->storeLink = Service<Config>().String("houseAdStoreLink");
  // Here the root itself is shown and hidden, so the shield can sit on it.
  dialog.root->Add<KeyShield>()->onBack = ad->Bind(&GlintfindAdScript::ClosedButtonOnTap);
  // The link is tested first, so a scene without one does not use up the single showing. With a
  // link, the first exchange returns false and stores true, and the dialog opens; later ones
  // return true and it stays hidden.
  if (!ad->storeLink.empty() && !std::exchange(State<HouseAdHistory>().wasShown, true)) dialog.root->Show();
  return dialog.root;
}

}  // namespace quillory
