// The avatar picker, which closes on a choice.
#pragma once

#include <vector>

#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace quillory {

class AvatarScreenScript : public Component {
 public:
  static constexpr float kCellSide = 173;

  Ref<Label> Title;
  Ref<Label> lblBack;
  Ref<SoundManager> soundManager;
  Ref<ScrollView> m_ScrollView_l3;
  Ref<Grid> m_Grid;
  Node m_CloseButton;
  Template prfb_AvatarItem;

  std::vector<Node> listAvatars;
  // Called at every closing; may be unset.
  Action<bool> _CallBAck;

 private:
  void OnStart() override;

  void DisplayAvatars();
  void OnTapCallBack(Node go);
  void CloseButtonOnTap();
};

}  // namespace quillory
