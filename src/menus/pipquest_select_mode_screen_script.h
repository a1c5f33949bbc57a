// The set-up of Pipquest: its style, and whether blue plays the computer or a second person.
#pragma once

#include "engine/game_object.h"
#include "engine/widgets/label.h"

namespace quillory {

enum class PipquestStyle { SuperFast, FastForward, Classic };

class PipquestSelectModeScreenScript : public Component {
 public:
  // Each button has a mark, which shows while it is the one chosen.
  Node m_SuperFast_Button, m_SuperFastMode_Select;
  Node m_FastForward_Button, m_FastForwardMode_Select;
  Node m_Classic_Button, m_ClassicMode_Select;
  Node m_PlayWithComp, m_PlayWithCompMode_Select;
  Node m_PlayWithLocalMul, m_PlayWithLocalMulMode_Select;
  Ref<Label> lblGameTypeMsg;
  Node m_Play_Button;
  Node m_Close_Button;
  Node m_RulesButton;
  Node m_LoadingScreen;
  Node mPipquestRulesContainer;  // May be unset.
  // The option of leaving the yard on a 1, which is not on offer.
  Node m_ColorButton;
  Node mCheckBoxOn;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { isPipquestRulesShow = false; }

  void BlueButtonOnTap();
  void m_SuperFast_ButtonOnTap();
  void m_FastForward_ButtonOnTap();
  void m_Classic_ButtonOnTap();
  void m_PlayWithCompOnTap();
  void m_PlayWithLocalMulOnTap();
  void ChooseStyle(PipquestStyle style, const char* event, const char* caption);
  void ChooseOpponent(bool is_computer, const char* event);
  void ApplyChoice();
  void OnColorButtonTab();
  void m_Play_ButtonOnTap();
  void RulesButtonOnTap();
  void ShowRules();
  void m_Close_ButtonOnTap();

  // Play may still show the rules page in this opening of the screen.
  bool isPipquestRulesShow = true;
  // Close clears the flags in Settings, so the screen remembers what its marks show.
  PipquestStyle style_ = PipquestStyle::FastForward;
  bool is_against_computer_ = false;
};

}  // namespace quillory
