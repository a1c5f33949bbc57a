// The dialogs that lie over a game. All are hidden at first.
#pragma once

#include "board/pause_screen_script.h"
#include "board/podium_screen.h"
#include "ludo/online_podium_screen.h"
#include "online/leaving_notice.h"

namespace quillory {

Ref<PauseScreenScript> BuildPauseScreen(const Node& parent);
// With the rate-us prompt that follows it.
Ref<PodiumScreen> BuildPodiumScreen(const Node& parent);
// It takes the bottom of the screen and leaves the board in view.
Ref<OnlinePodiumScreen> BuildOnlinePodiumScreen(const Node& parent, Ref<RateUsScript> rate_us);
Ref<OutOfLiveScreenScript> BuildOutOfLivesNotice(const Node& parent);

}  // namespace quillory
