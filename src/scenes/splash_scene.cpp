#include "scenes/splash_scene.h"

#include "scenes/launch.h"
#include "scenes/theme.h"

namespace quillory {

void BuildSplashScene(const Node& scene) {
  AddLaunch(scene);
  AddBackdrop(scene);
  AddLogo(scene, {0, 260});
}

}  // namespace quillory
