// A fixed advertisement for Glintfind, the maker's other app.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class GlintfindAdScript : public Component {
 public:
  Node m_CloseButton;
  Node m_InstallNowButton;
  std::string storeLink;

  void ClosedButtonOnTap() { Hide(); }
  void InstallNowButtonOnTap();

 private:
  void OnStart() override;
};

}  // namespace quillory
