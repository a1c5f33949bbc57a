// The badge on the main menu: avatar, name and coins, with the free-coins offer and the share button.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/text_input.h"

namespace quillory {

class AvatarNickNameScript;
class AvatarScreenScript;
class PlayerProfileScript;

class PlayerProfileiConScript : public Component {
 public:
  Ref<Sprite> m_PlayerIcon;
  Node m_PlayerIconButton;
  Ref<Label> lbl_PlayerName;
  Ref<Label> lbl_Coins;
  Node m_EditNameButton;
  Ref<TextInput> InputName;

  Node m_FreeCoinButton;  // Everything in it turns grey while no video is ready.
  Node m_FreeCoin;        // Where the flying coins set off.
  Ref<TapArea> boxColliderFreeCoin;
  Ref<Label> lbl_FreeCoins;
  Template pfb_Coin;
  Node hud_Coin;

  Node m_ShareButton;
  Ref<AvatarScreenScript> avatarScreenScript;
  Ref<AvatarNickNameScript> avatarNickNameScript;
  Ref<PlayerProfileScript> playerProfileScript;
  Ref<SoundManager> soundManager;

  void UpdateName(const std::string& name);
  void UpdateAvtar(bool bV);
  // Opens the profile screen.
  void PlayerIconOnTap();
  void FreeCoinButtonOnTap();

 private:
  void OnEnable() override;
  void OnStart() override;

  void RefrashAvatarUI(bool isStatus);
  void PlayerIconButtonOnTap();
  void EditNameButtonOnTap();
  // True shows the name, false its input.
  void ToggleChangeButton(bool isChange);
  void OnSubmit();

  void ShareButtonOnTap();
  Routine Share();

  Routine AwaitVideo();
  void SetVideoReady(bool ready);
  void PlayVideoAd();
  void RewardAfterWatchAd();
  Routine FlyCoins();
};

}  // namespace quillory
