// The pause screen of the three games. The game goes on underneath it.
#pragma once

#include "base/sound_manager.h"
#include "board/podium_row.h"
#include "engine/widgets/layout.h"

namespace quillory {

class PauseScreenScript : public Component {
 public:
  Ref<Label> lbl_Pause, lbl_RemovePlayers, lbl_Msg, lbl_Resume, lbl_MainMenu;
  Node bgSprite;
  Node m_ResumeButton, m_MainMenuButton, m_CloseButton, m_Trancparact, m_SFXButton, m_MusicButton;
  Ref<Table> table;
  std::vector<Ref<PodiumRow>> arrRows;
  Ref<SoundManager> soundManager;

  // Set by the game; each may be unset.
  Action<const std::string&> _CallBack;  // Removes the player of that name.
  Action<bool> onShownChanged;
  Action<> onLeaving;  // The player is about to go to the main menu.

  void UpdatePodiumRank();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void ResumeButtonOnTap();
  void MainMenuButtonOnTap();
  void SFXButtonOnTap();
  void MusicButtonOnTap();
  void TrancparactOnTap() { Hide(); }
  void RemoveButtonTapCallBack(const std::string& removePlayername);
};

}  // namespace quillory
