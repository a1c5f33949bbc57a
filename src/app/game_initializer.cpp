#include "app/game_initializer.h"

#include "engine/app.h"

namespace quillory {

// Each manager wakes before the next is made, and may count on those above it.
void GameInitializer::Launch() {
  const std::pair<const char*, const Template&> managers[] = {
      {"GameManager", m_GameManager},
      {"AdMobAndroidManager", m_AdMobAndroidManager},
      {"DeepLinkManager", m_DeepLinkManager},
      {"GameAnalyticsManager", m_GameAnalyticsManager},
      {"__LocalNotificationMannager__", m_LocalNotificationMannager},
  };
  for (const auto& [object_name, recipe] : managers) {
    if (recipe && !App::Current().Find(object_name)) node()->Instantiate(recipe)->SetName(object_name);
  }
}

}  // namespace quillory
