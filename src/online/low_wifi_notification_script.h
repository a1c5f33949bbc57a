// The dot on the own seat that shows how good the connection is, and ends the match here when it stays poor.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class LowWifiNotificationScript : public Component {
 public:
  Ref<Sprite> spr_LowWifiNotification;
  Ref<Label> lbl_Count;

  static Color ColorFor(std::int64_t ping_ms);

 private:
  static constexpr int kPoorSecondsAllowed = 5;

  void OnStart() override;
  void UpdateWifiPing();
  void GoToMainMenu();

  int iCount = kPoorSecondsAllowed;
};

}  // namespace quillory
