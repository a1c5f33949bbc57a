/*
 * Counts results and shows the rating prompt when enough have gone by. The count, the gap and the
 * switch that allows prompts are kept in PlayerProfile, where ShowRateUs advances the first two
 * and the rate button turns off the third.
 */
#include "board/rate_us_script.h"

#include "base/player_profile.h"
#include "base/script_localization.h"
#include "engine/app.h"
#include "platform/config.h"
#include "platform/system.h"

namespace quillory {

void RateUsScript::OnStart() {
  OnTap(m_RateUsButton, &RateUsScript::RateUsButtonOnTap);
  OnTap(m_CloseButton, &RateUsScript::CloseButtonOnTap);
  lbl_Header->SetText(ScriptLocalization::Get("Enjoy Over game"));
  lbl_EnjoyOver->SetText(ScriptLocalization::Get("Show Us how much you love and give it 5 stars!"));
  lbl_RateUs->SetText(ScriptLocalization::Get("Rate us"));
}

void RateUsScript::OnFrame() {
  if (std::exchange(isShow, false)) ShowRateUs();
}

void RateUsScript::ShowRateUs() {
  // With the prompt switched off, results are no longer counted either.
  if (!PlayerProfile::IsShowRateUS()) return m_RateUsScreenContainer->Hide();
  const int count = PlayerProfile::RateUsCout() + 1;
  const bool is_due = count >= PlayerProfile::RateUsShowAt();
  PlayerProfile::SetRateUsCout(is_due ? 0 : count);
  // The old gap is still what is read here: 1 becomes 3, while 3 and 5 both become 5, where it
  // stays.
  if (is_due) PlayerProfile::SetRateUsShowAt(PlayerProfile::RateUsShowAt() == 1 ? 3 : 5);
  m_RateUsScreenContainer->SetActive(is_due);
}

void RateUsScript::RateUsButtonOnTap() {
  // The tap itself switches the prompt off, whatever the player then does in the store.
  PlayerProfile::SetIsShowRateUS(false);
  soundManager->PlayTap();
  Service<System>().OpenLink(Service<Config>().String("storeLink"));
  m_RateUsScreenContainer->Hide();
}

void RateUsScript::CloseButtonOnTap() {
  soundManager->PlayTap();
  m_RateUsScreenContainer->Hide();
}

}  // namespace quillory
