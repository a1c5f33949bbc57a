/*
 * Holds the chosen style and opponent in the screen's own fields and copies them to Settings and
 * to the marks. Style and opponent taps end in ApplyChoice, which is the one place that writes
 * those flags. Play then marks the game as Pipquest and loads the game scene, unless the rules
 * page is due first. Close clears the modes, and the next opening writes them again from the
 * fields.
 */
#include "menus/pipquest_select_mode_screen_script.h"

#include "app/game_analytics_manager.h"
#include "base/player_profile.h"
#include "base/settings.h"

namespace quillory {

// Runs at each opening: Play may show the rules once more, the two colours are set again, and the
// flags that Close cleared come back from the remembered choice.
void PipquestSelectModeScreenScript::OnEnable() {
  isPipquestRulesShow = true;
  BlueButtonOnTap();
  ApplyChoice();
}

void PipquestSelectModeScreenScript::OnStart() {
  OnTap(m_SuperFast_Button, &PipquestSelectModeScreenScript::m_SuperFast_ButtonOnTap);
  OnTap(m_FastForward_Button, &PipquestSelectModeScreenScript::m_FastForward_ButtonOnTap);
  OnTap(m_Classic_Button, &PipquestSelectModeScreenScript::m_Classic_ButtonOnTap);
  OnTap(m_PlayWithComp, &PipquestSelectModeScreenScript::m_PlayWithCompOnTap);
  OnTap(m_PlayWithLocalMul, &PipquestSelectModeScreenScript::m_PlayWithLocalMulOnTap);
  OnTap(m_Play_Button, &PipquestSelectModeScreenScript::m_Play_ButtonOnTap);
  OnTap(m_Close_Button, &PipquestSelectModeScreenScript::m_Close_ButtonOnTap);
  OnTap(m_RulesButton, &PipquestSelectModeScreenScript::RulesButtonOnTap);
  OnTap(m_ColorButton, &PipquestSelectModeScreenScript::OnColorButtonTab);

  // The button, the flag and the tick are set together because OnColorButtonTab flips whatever the
  // flag holds and makes the tick follow it.
  m_ColorButton->Hide();
  Settings::get().IsColorBaseMode = true;
  Settings::get().IsOneToOpen = false;
  mCheckBoxOn->Hide();

  // The starting choice goes through the tap handlers, so it also sets the caption and sends the
  // same two analytics events as real taps.
  m_FastForward_ButtonOnTap();
  m_PlayWithLocalMulOnTap();
}

// The grid holds only blue's and green's dots, so this is a game of two whatever was played before.
void PipquestSelectModeScreenScript::BlueButtonOnTap() {
  Settings& settings = Settings::get();
  settings.PlayerNameInAiMode = Constants::BluePlayer;
  settings.arrOfPlayers = {Constants::BluePlayer, Constants::GreenPlayer};
  settings.iAiCounrt = 1;
}

void PipquestSelectModeScreenScript::m_SuperFast_ButtonOnTap() {
  ChooseStyle(PipquestStyle::SuperFast, AnalyticsEvent::kTapStyleSuperfast, "first token in wins");
}

void PipquestSelectModeScreenScript::m_FastForward_ButtonOnTap() {
  ChooseStyle(PipquestStyle::FastForward, AnalyticsEvent::kTapStyleFastforward, "fast forward classic mode");
}

void PipquestSelectModeScreenScript::m_Classic_ButtonOnTap() {
  ChooseStyle(PipquestStyle::Classic, AnalyticsEvent::kTapStyleClassic, "all 4 tokens to win");
}

void PipquestSelectModeScreenScript::m_PlayWithCompOnTap() { ChooseOpponent(true, AnalyticsEvent::kTapTypeComp); }

void PipquestSelectModeScreenScript::m_PlayWithLocalMulOnTap() { ChooseOpponent(false, AnalyticsEvent::kTapType1v1); }

// The caption is set here and not in ApplyChoice, so a style changed by any other route would
// leave the old text under the new mark.
void PipquestSelectModeScreenScript::ChooseStyle(PipquestStyle style, const char* event, const char* caption) {
  GameAnalyticsManager::Instance()->Event(event);
  style_ = style;
  lblGameTypeMsg->SetText(caption);
  ApplyChoice();
}

void PipquestSelectModeScreenScript::ChooseOpponent(bool is_computer, const char* event) {
  GameAnalyticsManager::Instance()->Event(event);
  is_against_computer_ = is_computer;
  ApplyChoice();
}

// Comparing one field with each style leaves exactly one style flag true: Classic gives false,
// false, true. The opponent needs a single flag, and the local mark shows its opposite.
void PipquestSelectModeScreenScript::ApplyChoice() {
  Settings& settings = Settings::get();
  settings.IS_SuperFastMode = style_ == PipquestStyle::SuperFast;
  settings.Is_FastForwardMode = style_ == PipquestStyle::FastForward;
  settings.IsClassicMode = style_ == PipquestStyle::Classic;
  settings.IsAiMode = is_against_computer_;
  m_SuperFastMode_Select->SetActive(settings.IS_SuperFastMode);
  m_FastForwardMode_Select->SetActive(settings.Is_FastForwardMode);
  m_ClassicMode_Select->SetActive(settings.IsClassicMode);
  m_PlayWithCompMode_Select->SetActive(settings.IsAiMode);
  m_PlayWithLocalMulMode_Select->SetActive(!settings.IsAiMode);
}

void PipquestSelectModeScreenScript::OnColorButtonTab() {
  Settings::get().IsOneToOpen = !Settings::get().IsOneToOpen;
  mCheckBoxOn->SetActive(Settings::get().IsOneToOpen);
}

void PipquestSelectModeScreenScript::m_Play_ButtonOnTap() {
  // This tap may open the rules instead of a game. With a count of 2, the first tap lowers it to 1
  // and clears isPipquestRulesShow, so the second tap starts the game; the next opening of the
  // screen shows the rules once more.
  if (mPipquestRulesContainer && PlayerProfile::pipquestRulesShowCount() > 0 && isPipquestRulesShow) return ShowRules();
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kPlayPipquest);
  Settings::get().IsPipquestMode = true;
  m_LoadingScreen->Show();
  StartRoutine(Constants::LoadScene(0, Constants::kLudoScene));
}

void PipquestSelectModeScreenScript::RulesButtonOnTap() {
  GameAnalyticsManager::Instance()->Event(AnalyticsEvent::kTabPipquestRules);
  ShowRules();
}

// The Rules button comes through here too, so reading the rules by hand uses up one showing, and
// the next tap on Play goes straight to the game. The count has no floor here; Play tests for more
// than 0, so a negative count acts like 0.
void PipquestSelectModeScreenScript::ShowRules() {
  PlayerProfile::SetPipquestRulesShowCount(PlayerProfile::pipquestRulesShowCount() - 1);
  isPipquestRulesShow = false;
  if (mPipquestRulesContainer) mPipquestRulesContainer->Show();
}

void PipquestSelectModeScreenScript::m_Close_ButtonOnTap() {
  Settings::get().ClearGameModes();
  Hide();
}

}  // namespace quillory
