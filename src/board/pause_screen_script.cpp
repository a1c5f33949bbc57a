/*
 * Runs the pause screen. Each time it is shown it lists the players anew and reports through
 * `onShownChanged`. A tap on a row's remove button arrives at RemoveButtonTapCallBack, which hands
 * the name to the game's `_CallBack` and hides the screen, so the shortened list appears at the
 * next showing. The other buttons resume, flip the sound switches or load the main menu.
 */
#include "board/pause_screen_script.h"

#include "base/script_localization.h"
#include "base/settings.h"
#include "base/sound_switches.h"

namespace quillory {
namespace {

// With fewer, removing one would just end the game.
constexpr size_t kFewestListedPlayers = 3;
constexpr float kHeightWithoutRows = 600;
constexpr float kHeightWithThreeRows = 990;
constexpr float kRowHeight = 100;

}  // namespace

void PauseScreenScript::OnEnable() {
  UpdatePodiumRank();
  if (onShownChanged) onShownChanged(true);
}

void PauseScreenScript::OnDisable() {
  if (onShownChanged) onShownChanged(false);
}

void PauseScreenScript::OnStart() {
  OnTap(m_ResumeButton, &PauseScreenScript::ResumeButtonOnTap);
  OnTap(m_CloseButton, &PauseScreenScript::ResumeButtonOnTap);
  OnTap(m_MainMenuButton, &PauseScreenScript::MainMenuButtonOnTap);
  OnTap(m_SFXButton, &PauseScreenScript::SFXButtonOnTap);
  OnTap(m_MusicButton, &PauseScreenScript::MusicButtonOnTap);
  OnTap(m_Trancparact, &PauseScreenScript::TrancparactOnTap);
  for (const Ref<PodiumRow>& row : arrRows) row->_CallBack = Bind(&PauseScreenScript::RemoveButtonTapCallBack);
  StartSoundSwitches(m_SFXButton, m_MusicButton);

  lbl_Pause->SetText(ScriptLocalization::Get("Pause"));
  lbl_RemovePlayers->SetText(ScriptLocalization::Get("Remove Players"));
  lbl_Msg->SetText(ScriptLocalization::Get("Who dont want to play"));
  lbl_Resume->SetText(ScriptLocalization::Get("Resume"));
  lbl_MainMenu->SetText(ScriptLocalization::Get("Main Menu"));
}

void PauseScreenScript::UpdatePodiumRank() {
  // Online, the list still holds the players of the last local game.
  std::vector<std::string> names = Settings::get().arrOfPlayerName;
  // `names` is a copy, so clearing it hides the rows without touching the list in the settings.
  if (names.size() < kFewestListedPlayers || Settings::isOnLineMode()) names.clear();
  PodiumRow::Fill(arrRows, names);
  lbl_RemovePlayers->SetActive(!names.empty());
  lbl_Msg->SetActive(!names.empty());
  // Three names give 990 and five give 1190. The unsigned subtraction cannot wrap, because a list
  // that is not empty has at least three names here.
  const float height =
      names.empty() ? kHeightWithoutRows : kHeightWithThreeRows + kRowHeight * (names.size() - kFewestListedPlayers);
  bgSprite->SetSize({bgSprite->size().x, height});
  // Comes after the rows have been shown or hidden, so that the table is laid out for the ones in
  // use.
  table->Reposition();
}

void PauseScreenScript::RemoveButtonTapCallBack(const std::string& removePlayername) {
  // With no callback set the tap does nothing, and the screen stays open.
  if (!_CallBack) return;
  soundManager->PlayTap();
  _CallBack(removePlayername);
  Hide();
}

void PauseScreenScript::ResumeButtonOnTap() {
  soundManager->PlayTap();
  Hide();
}

void PauseScreenScript::SFXButtonOnTap() { FlipSoundSwitch(m_SFXButton, *soundManager); }

void PauseScreenScript::MusicButtonOnTap() { FlipMusicSwitch(m_MusicButton, *soundManager); }

void PauseScreenScript::MainMenuButtonOnTap() {
  // Called before the scene load is started, while the game is still there to act on it.
  if (onLeaving) onLeaving();
  soundManager->PlayTap();
  // Run by the sound manager, which stays shown: this screen may be hidden before the next frame.
  soundManager->StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

}  // namespace quillory
