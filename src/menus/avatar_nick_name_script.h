// The first-run screen, on which a new player gives a name and picks an avatar.
#pragma once

#include <vector>

#include "base/sound_manager.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"

namespace quillory {

class AvatarNickNameScript : public Component {
 public:
  Ref<Label> Title;
  Ref<Label> YourName;
  Ref<Label> ChooseAvatar;
  Ref<Label> lbl_Done;
  Ref<TextInput> m_PlayerInput;
  Ref<ScrollView> m_ScrollView_l3;
  Ref<Grid> m_Grid;
  Node m_CloseButton;  // Done.
  Template prfb_AvatarItem;
  Ref<SoundManager> soundManager;

  std::vector<Node> listAvatars;
  // Called once the profile is made; may be unset.
  Action<bool> _CallBAck;

 private:
  void OnStart() override;

  void DisplayAvatars();
  Routine MarkSoon(Node cell);
  void OnTapCallBack(Node go);
  void CloseButtonOnTap();
};

}  // namespace quillory
