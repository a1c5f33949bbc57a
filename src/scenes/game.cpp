/*
 * Registers with the app what the scenes rely on: the dialog and ad services, the effect
 * templates, the Snakes artwork and the scenes themselves. Each scene's builder is passed as a
 * function under its name from Constants, so this code opens no scene itself.
 */
#include "scenes/game.h"

#include "base/constants.h"
#include "engine/app.h"
#include "scenes/ad_panels.h"
#include "scenes/effects.h"
#include "scenes/indian_scene.h"
#include "scenes/ludo_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/snakes_artwork.h"
#include "scenes/snakes_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/themed_dialogs.h"

namespace quillory {

void InstallGame(App& app) {
  app.Provide<Dialogs>(std::make_shared<ThemedDialogs>());
  app.Provide<Ads>(std::make_shared<LocalAds>(ThemedAdPanels()));
  DefineEffects(app);
  DefineSnakesArtwork(app.assets());
  app.DefineScene(Constants::kSplashScene, BuildSplashScene);
  app.DefineScene(Constants::kMainMenuScene, BuildMainMenuScene);
  app.DefineScene(Constants::kIndianScene, BuildIndianScene);
  app.DefineScene(Constants::kLudoScene, BuildLudoScene);
  app.DefineScene(Constants::kSnakesScene, BuildSnakesScene);
}

}  // namespace quillory
