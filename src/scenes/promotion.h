// The panels that promote the maker's other apps. Each stays out of sight until its setting is given.
#pragma once

#include "engine/game_object.h"

namespace quillory {

inline constexpr Vec2 kCrossPromoBannerSize{750, 112};

// The banner and its list, fed from the setting "crossPromoAddress". The parent covers the canvas and stays shown.
Node BuildCrossPromo(const Node& parent, Vec2 bannerPosition);

// A dialog that leads to the setting "houseAdStoreLink". It is open in the first scene of a run that has it.
Node BuildHouseAd(const Node& parent);

}  // namespace quillory
