// What the local advertisements look like: two banners, an interstitial and a rewarded countdown.
#pragma once

#include "platform/desktop/local_ads.h"

namespace quillory {

LocalAds::Panels ThemedAdPanels();

}  // namespace quillory
