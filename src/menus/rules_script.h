// The two rules pages: a scroll view that, after a pause, moves slowly up until the player takes over.
#pragma once

#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace quillory {

class MainMenuScript;

class RulesPage : public Component {
 public:
  // How far the page scrolls by itself, in units.
  static constexpr float kSelfScrollEnd = 3215;

  Ref<Label> lbl_Help;
  Ref<Label> lbl_Gotit;
  Ref<MainMenuScript> mainMenuScript;
  Ref<ScrollView> m_RulesScroll;
  Node m_CloseButton;
  Ref<SoundManager> soundManager;

  void ShowRulesScreen();
  virtual void CloseButtonOnTap();

 protected:
  void OnStart() override;

 private:
  void InvokeRepeatingDaley();
  void ScrollRules();
};

class RulesScript final : public RulesPage {
 public:
  void CloseButtonOnTap() override;

 private:
  void OnStart() override;
};

class PipquestRulesScript final : public RulesPage {};

}  // namespace quillory
