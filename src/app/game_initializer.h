// The launch: makes each of the app-wide managers that does not exist yet. They outlive the scene.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class GameInitializer : public Component {
 public:
  // A template that is not set is skipped.
  Template m_GameManager;
  Template m_AdMobAndroidManager;
  Template m_DeepLinkManager;
  Template m_GameAnalyticsManager;
  Template m_LocalNotificationMannager;

 private:
  void OnWake() override { Launch(); }
  void OnStart() override { Launch(); }
  void Launch();
};

}  // namespace quillory
