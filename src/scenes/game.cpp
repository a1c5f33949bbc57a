#include "scenes/game.h"

#include "base/constants.h"
#include "engine/app.h"
#include "scenes/effects.h"
#include "scenes/splash_scene.h"
#include "scenes/themed_dialogs.h"

namespace quillory {

void InstallGame(App& app) {
  app.Provide<Dialogs>(std::make_shared<ThemedDialogs>());
  DefineEffects(app);
  app.DefineScene(Constants::kSplashScene, BuildSplashScene);
}

}  // namespace quillory
