#include "menus/pipquest_select_mode_screen_script.h"

#include "app/game_analytics_manager.h"
#include "base/player_profile.h"
#include "base/settings.h"

namespace quillory {
namespace {

struct StyleInfo {
  PipquestStyle style;
  const char* event;
  const char* caption;
  bool Settings::*flag;
};

constexpr StyleInfo kStyles[] = {
    {PipquestStyle::SuperFast, AnalyticsEvent::kTapStyleSuperfast, "first token in wins", &Settings::IS_SuperFastMode},
    {PipquestStyle::FastForward, AnalyticsEvent::kTapStyleFastforward, "fast forward classic mode",
     &Settings::Is_FastForwardMode},
    {PipquestStyle::Classic, AnalyticsEvent::kTapStyleClassic, "all 4 tokens to win", &Settings::IsClassicMode},
};

constexpr size_t IndexOf(PipquestStyle style) { return static_cast<size_t>(style); }

}  // namespace

void PipquestSelectModeScreenScript::OnEnable() {
  isPipquestRulesShow = true;
  BlueButtonOnTap();
  ApplyChoice();
}

void PipquestSelectModeScreenScript::OnStart() {
  for (const StyleInfo& info : kStyles) {
    OnTap(styleChoices[IndexOf(info.style)].button, [this, style = info.style] { StyleButtonOnTap(style); });
  }
  OnTap(computerChoice.button, [this] { OpponentButtonOnTap(true); });
  OnTap(twoPeopleChoice.button, [this] { OpponentButtonOnTap(false); });
  OnTap(m_Play_Button, &PipquestSelectModeScreenScript::m_Play_ButtonOnTap);
  OnTap(m_Close_Button, &PipquestSelectModeScreenScript::m_Close_ButtonOnTap);
  OnTap(m_RulesButton, &PipquestSelectModeScreenScript::RulesButtonOnTap);
  OnTap(m_ColorButton, &PipquestSelectModeScreenScript::OnColorButtonTab);

  m_ColorButton->Hide();
  Settings::get().IsColorBaseMode = true;
  Settings::get().IsOneToOpen = false;
  mCheckBoxOn->Hide();

  StyleButtonOnTap(PipquestStyle::FastForward);
  OpponentButtonOnTap(false);
}

// The grid holds only blue's and green's dots, so this is a game of two whatever was played before.
void PipquestSelectModeScreenScript::BlueButtonOnTap() {
  Settings& settings = Settings::get();
  settings.PlayerNameInAiMode = Constants::BluePlayer;
  settings.arrOfPlayers = {Constants::BluePlayer, Constants::GreenPlayer};
  settings.iAiCounrt = 1;
}

void PipquestSelectModeScreenScript::StyleButtonOnTap(PipquestStyle style) {
  GameAnalyticsManager::Instance()->Event(kStyles[IndexOf(style)].event);
  style_ = style;
  ApplyChoice();
}

void PipquestSelectModeScreenScript::OpponentButtonOnTap(bool is_computer) {
  GameAnalyticsManager::Instance()->Event(is_computer ? AnalyticsEvent::kTapTypeComp : AnalyticsEvent::kTapType1v1);
  is_against_computer_ = is_computer;
  ApplyChoice();
}

void PipquestSelectModeScreenScript::ApplyChoice() {
  for (const StyleInfo& info : kStyles) Settings::get().*info.flag = info.style == style_;
  MarkOnly(styleChoices, styleChoices[IndexOf(style_)]);
  lblGameTypeMsg->SetText(kStyles[IndexOf(style_)].caption);

  Settings::get().IsAiMode = is_against_computer_;
  computerChoice.mark->SetActive(is_against_computer_);
  twoPeopleChoice.mark->SetActive(!is_against_computer_);
}

void PipquestSelectModeScreenScript::OnColorButtonTab() {
  Settings::get().IsOneToOpen = !Settings::get().IsOneToOpen;
  mCheckBoxOn->SetActive(Settings::get().IsOneToOpen);
}

void PipquestSelectModeScreenScript::m_Play_ButtonOnTap() {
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
