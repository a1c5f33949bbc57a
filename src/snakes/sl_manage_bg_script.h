// Shows the artwork of the board in play and the background, which the player may change at any time.
#pragma once

#include <array>
#include <string>

#include "base/constants.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class SL_ManageBGScript : public Component {
 public:
  static constexpr std::array<const char*, Constants::MAX_TYPE_OF_BG> arrBgName{"level-1-icon", "level-2-icon"};

  Node m_ChanegBgButton;
  Ref<Sprite> BgIcon;  // Of the background that a tap would bring.
  Ref<Sprite> textureBg;
  std::array<std::string, Constants::MAX_TYPE_OF_BG> arrTextureBg;
  std::array<Node, Constants::MAX_TYPE_OF_SL> arrSet;  // Each board's snakes and ladders.

 private:
  void OnStart() override;
  void ChanegBgButtonOnTap();
  void ShowBackground();
};

}  // namespace quillory
