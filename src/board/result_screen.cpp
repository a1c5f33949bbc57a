/*
 * Gives the result screens their shared steps, from the cheer and the delayed rating prompt to the
 * way out through an advert to the main menu.
 */
#include "board/result_screen.h"

#include "app/google_ad_mob_controller.h"
#include "base/settings.h"
#include "online/network.h"

namespace quillory {

void ResultScreen::Celebrate() {
  const auto ads = GoogleAdMobController::Instance();
  ads->HideBanners();
  // An interstitial takes time to load, so a missing one is requested here, ahead of the tap on
  // Home that shows it.
  if (!ads->IsInterstitialAdLoad()) ads->RequestAndLoadInterstitialAd();
  soundManager->PlayAudio(SoundManager::CHEERUP_SOUND);
}

void ResultScreen::ShowRateUsScreenAfter(float delay) {
  Invoke("ShowRateUsScreen", delay, [this] { rateUsScript->ShowRateUs(); });
}

void ResultScreen::ShowAdMobAds() {
  GoogleAdMobController::Instance()->ShowOrRequestInterstitial();
  Settings::get().AdvanceAdShowCounter();
}

void ResultScreen::HomeButtonTap() {
  Network::get().LeaveRoom();
  soundManager->PlayTap();
  Settings::get().isComeToHomeByGameOver = true;
  ShowAdMobAds();
  soundManager->PlayTap();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

}  // namespace quillory
