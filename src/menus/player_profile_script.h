// The profile screen: the player's avatar and name, both of which can be changed here.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_input.h"

namespace quillory {

class AvatarScreenScript;
class PlayerProfileiConScript;

class PlayerProfileScript : public Component {
 public:
  Ref<AvatarScreenScript> avatarScreenScript;
  Ref<PlayerProfileiConScript> playerProfileiConScript;
  Ref<Sprite> m_PlayerIcon;
  Node m_PlayerEditButton;  // Opens the avatar picker.
  Ref<Label> lbl_PlayerName;
  Ref<TextInput> InputName;
  Node m_EditNameButton;
  Ref<Label> lbl_EditName;
  Node m_CloseButton;
  Ref<SoundManager> soundManager;

 private:
  void OnEnable() override;
  void OnStart() override;

  // True shows the name, false its input.
  void ToggleChangeButton(bool isChange);
  void EditNameButtonOnTap();
  void UpdateName(const std::string& name);
  void UpdateAvtar(bool bV);
  void PlayerIconOnTap();
  void CloseButtonOnTap();
};

}  // namespace quillory
