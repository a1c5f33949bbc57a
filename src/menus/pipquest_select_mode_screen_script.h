// The set-up of Pipquest: its style, and whether blue plays the computer or a second person.
#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "menus/choice.h"

namespace quillory {

enum class PipquestStyle { SuperFast, FastForward, Classic };

class PipquestSelectModeScreenScript : public Component {
 public:
  std::array<Choice, 3> styleChoices;  // In the order of PipquestStyle.
  Ref<Label> lblGameTypeMsg;
  Choice computerChoice;
  Choice twoPeopleChoice;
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
  void StyleButtonOnTap(PipquestStyle style);
  void OpponentButtonOnTap(bool is_computer);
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
