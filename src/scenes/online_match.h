// The pieces that only an online match has: the info panel, the connection dot and the disconnection notice.
#pragma once

#include "online/leaving_notice.h"
#include "online/low_wifi_notification_script.h"
#include "online/show_info_screen.h"

namespace quillory {

// Hidden at first. It comes down over the top 175 units of the canvas and leaves 170 free at each side for buttons.
Ref<ShowInfoScreen> BuildInfoPanel(const Node& parent, Ref<SoundManager> sounds);
// The dot lies at `position`, with its sign to the right; hidden at first. It watches the connection from the moment it
// is shown.
Ref<LowWifiNotificationScript> BuildConnectionDot(const Node& parent, Vec2 position);
// Hidden at first.
Ref<DisconnectedScript> BuildDisconnectedNotice(const Node& parent, Ref<SoundManager> sounds);

}  // namespace quillory
