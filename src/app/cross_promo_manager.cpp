/*
 * Runs the banner from a chain of downloads: the settings lead to the main page, that to its icon,
 * and a tap on the banner to the app list. A callback that gets no document stops there, which
 * leaves the banner hidden or the list closed. The version check made on the settings decides
 * whether later documents are fetched anew although they are cached.
 */
#include "app/cross_promo_manager.h"

#include <fmt/core.h>

#include <span>

#include "app/cross_promo_script.h"
#include "app/cross_promo_settings.h"
#include "app/cross_promo_util.h"
#include "engine/app.h"
#include "platform/system.h"

namespace quillory::CrossPromo {
namespace {

// The part of the list panel's height that is not rows.
constexpr float kListFrameHeight = 120;

}  // namespace

// The banner stays hidden until OnMainPage shows it. sURL is put together here because OnStart
// loads it.
void CrossPromoManager::OnWake() {
  sURL = sHomeURL + "/" + sGameName + "/settings.json";
  mPromoBg->Hide();
  CloseList();
}

// Hiding ends a download that the button was waiting for.
void CrossPromoManager::OnEnable() { button->enabled = true; }

void CrossPromoManager::OnStart() {
  imgiCon->SetSprite(sprLoadingImage);
  OnTap(button->node(), &CrossPromoManager::OnBannerTap);
  OnTap(ClosedButton, &CrossPromoManager::CloseList);
  if (sHomeURL.empty()) return;
  // The settings are not saved, so each start asks the web for them, and a failed download leaves
  // the banner hidden.
  StartRoutine(Util::LoadDocument<SettingsDocument>(sURL, /*canSave=*/false, /*IsNewVersionComing=*/false,
                                                    Bind(&CrossPromoManager::OnSettings)));
}

void CrossPromoManager::OnSettings(const std::optional<SettingsDocument>& settings) {
  if (!settings || !settings->isShow) return;
  // Compared before SetVersionNumber overwrites the old value, and in stored form, since a long
  // version is kept as a fingerprint. With "7" stored, an "8" gives true, and the main page is
  // fetched anew even if it is cached.
  _isNewVersionComing = Settings::versionNumber() != Settings::StoredVersion(settings->vr);
  Settings::SetIsCrossPromoShow(true);
  Settings::SetVersionNumber(settings->vr);
  StartRoutine(Util::LoadDocument<MainPageDocument>(settings->mainPageUrl, /*canSave=*/true, _isNewVersionComing,
                                                    Bind(&CrossPromoManager::OnMainPage)));
}

void CrossPromoManager::OnMainPage(const std::optional<MainPageDocument>& page) {
  if (!page) return;
  _sIConURL = page->iconUrl;
  _sTITLLE = page->ttl;
  _isOpenList = page->openList;
  _sGoogleURL = page->gpsUrl;
  _sJsonURL = page->listJsonUrl;
  mPromoBg->Show();
  txtTitle->SetText(Util::ShownText(_sTITLLE));
  StartRoutine(Util::LoadIcon(_sIConURL, _isNewVersionComing, imgiCon));
}

void CrossPromoManager::OnBannerTap() {
  if (!_isOpenList) return Service<System>().OpenLink(_sGoogleURL);
  // Stops a second tap from starting a second download; OnAppList turns the button on again.
  button->enabled = false;
  StartRoutine(Util::LoadDocument<CrossPromoAppDatabase>(_sJsonURL, /*canSave=*/true, _isNewVersionComing,
                                                         Bind(&CrossPromoManager::OnAppList)));
}

void CrossPromoManager::OnAppList(const std::optional<CrossPromoAppDatabase>& list) {
  // Comes before the check, so that a failed download does not leave the button off.
  button->enabled = true;
  if (!list) return;
  crossPromoAppDatabase = *list;
  ShowList();
}

void CrossPromoManager::ShowList() {
  CloseList();
  AppsList->Show();
  TransparentBG->Show();

  const std::vector<CrossPromoAppObject>& listed = crossPromoAppDatabase.CrossPromoAppObjects;
  const std::span apps(listed.begin(), std::min(listed.size(), static_cast<size_t>(kMostAppsShown)));
  if (apps.size() < listed.size()) {
    LogWarning(fmt::format("[CrossPromo] the list names {} apps; the first {} are shown", listed.size(), apps.size()));
  }
  numOfItemInViewPort = std::min(numOfItemInViewPort, static_cast<int>(apps.size()));
  // For example, four rows of height 100 with spacing 10 make 440, and the frame of 120 brings the
  // panel to 560.
  const float rows_height = (ContentParent->cellSize.y + ContentParent->spacing.y) * numOfItemInViewPort;
  AppsList->SetSize({AppsList->size().x, rows_height + kListFrameHeight});
  listView->node()->SetSize({listView->node()->size().x, rows_height});

  for (const CrossPromoAppObject& app : apps) {
    listApps.push_back(ContentParent->node()->Instantiate(PrefabCrossPromo));
    listApps.back()->Get<CrossPromoScript>()->SetApp(app, Bind(&CrossPromoManager::CloseList));
  }
  // The rows are laid out before their extent is read for the scrolling height.
  ContentParent->Reposition();
  listView->SetContentHeight(ContentParent->Extent().y);
  listView->SetOffset(0);
}

// The last row first, so that taking a long list down costs in proportion to its length.
void CrossPromoManager::CloseList() {
  const std::vector<Node> rows = std::exchange(listApps, {});
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    (*row)->Hide();
    (*row)->Destroy();
  }
  AppsList->Hide();
  TransparentBG->Hide();
}

}  // namespace quillory::CrossPromo
