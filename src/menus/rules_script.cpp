/*
 * Runs each page on two named timers: ShowRulesScreen starts the pause, and its end starts the
 * repeating scroll. The names are the handles by which CancelInvoke stops them, so each must match
 * the one it was started with.
 */
#include "menus/rules_script.h"

#include "app/google_ad_mob_controller.h"
#include "base/captions.h"
#include "menus/main_menu_script.h"

namespace quillory {
namespace {

constexpr const char* kPause = "InvokeRepeatingDaley";
constexpr const char* kScroll = "ScrollRules";
constexpr float kPauseSeconds = 1.5f;
// Comes on top of the pause, so the page first moves 2.5 seconds after opening. At one unit per
// 0.01 seconds, 3215 units take about 32 seconds.
constexpr float kFirstStepSeconds = 1;
constexpr float kSecondsPerUnit = 0.01f;

}  // namespace

void RulesPage::OnStart() { OnTap(m_CloseButton, &RulesPage::CloseButtonOnTap); }

void RulesPage::ShowRulesScreen() {
  mainMenuScript->Hide();
  m_RulesScroll->SetOffset(0);
  Invoke(kPause, kPauseSeconds, &RulesPage::InvokeRepeatingDaley);
}

void RulesPage::InvokeRepeatingDaley() {
  CancelInvoke(kPause);
  InvokeRepeating(kScroll, kFirstStepSeconds, kSecondsPerUnit, &RulesPage::ScrollRules);
}

void RulesPage::ScrollRules() {
  if (m_RulesScroll->IsDragging() || m_RulesScroll->offset() >= kSelfScrollEnd) CancelInvoke(kScroll);
  m_RulesScroll->SetOffset(m_RulesScroll->offset() + 1);
}

void RulesPage::CloseButtonOnTap() {
  soundManager->PlayTap();
  CancelInvoke(kPause);  // Or a page closed early would scroll unseen, and twice as fast at its next opening.
  CancelInvoke(kScroll);
  Hide();
  mainMenuScript->Show();
}

void RulesScript::OnStart() {
  RulesPage::OnStart();
  Localize(lbl_Help, "Rules");
  Localize(lbl_Gotit, "i got it");
}

// The interstitial is asked for once the main menu is back. PipquestRulesScript keeps the base
// version and asks for none.
void RulesScript::CloseButtonOnTap() {
  RulesPage::CloseButtonOnTap();
  GoogleAdMobController::Instance()->ShowOrRequestInterstitial();
}

}  // namespace quillory
