/*
 * Slides a panel with the bet and its prizes in, and out again after five seconds or at a tap,
 * whichever comes first.
 */
#include "online/show_info_screen.h"

#include "base/script_localization.h"
#include "base/settings.h"
#include "engine/tween.h"
#include "online/prize_text.h"

namespace quillory {
namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr float kStaySeconds = 5;
constexpr float kSlideOutSeconds = 0.25f;

}  // namespace

void ShowInfoScreen::OnStart() { OnTap(m_ReturnButton, &ShowInfoScreen::ReturnButtonOnTap); }

void ShowInfoScreen::ShowInfo() {
  MovingPanel->SetPosition(kAway);
  TweenPosition(MovingPanel, {}, kSlideInSeconds, Ease::InOut);

  const int bet = Settings::PlayerBetAmounts();
  const int players = Settings::MaxOnLinePlayers();
  lbl_EntryAmount->SetText(ScriptLocalization::Get("Your Entry amount : ") + std::to_string(bet));
  // For any other count the label keeps its earlier text.
  if (players >= 2 && players <= 4) lbl_WinnerPosRewards->SetText(PrizeLines(bet, players));

  isTouchEnable = true;
  Invoke("HideInfo", kStaySeconds, &ShowInfoScreen::HideInfo);
}

void ShowInfoScreen::ReturnButtonOnTap() {
  // A tap during the slide out would otherwise start it again.
  if (!isTouchEnable) return;
  soundManager->PlayTap();
  HideInfo();
}

void ShowInfoScreen::HideInfo() {
  // After a tap at 2 s the timer would still be due at 5 s, and would cut short a panel shown
  // again at 3 s.
  CancelInvoke("HideInfo");
  isTouchEnable = false;
  TweenPosition(MovingPanel, kAway, kSlideOutSeconds, Ease::InOut);
}

}  // namespace quillory
