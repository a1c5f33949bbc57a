/*
 * Presents the final ranking and the ways on from it. UpdatePodiumRank celebrates, fills and sizes
 * the list, and chooses the buttons for local or online play. A replay loads the scene of the same
 * game again.
 */
#include "board/podium_screen.h"

#include "base/script_localization.h"
#include "base/settings.h"

namespace quillory {
namespace {

constexpr float kHeightWithoutRows = 360;
constexpr float kRowHeight = 100;
constexpr float kRateUsDelay = 3;

}  // namespace

void PodiumScreen::OnStart() {
  OnTap(m_HomeButton, &PodiumScreen::HomeButtonTap);
  OnTap(m_OnLineHomeButton, &PodiumScreen::HomeButtonTap);
  OnTap(m_ReplayButton, &PodiumScreen::ReplayButtonTap);
  lbl_Winner->SetText(ScriptLocalization::Get("Winner"));
  lbl_LeftHome->SetText(ScriptLocalization::Get("Home"));
  if (lbl_CenterHome) lbl_CenterHome->SetText(ScriptLocalization::Get("Home"));
  lbl_Replay->SetText(ScriptLocalization::Get("Replay"));
}

void PodiumScreen::UpdatePodiumRank(const std::vector<std::string>& rankPos) {
  Celebrate();
  PodiumRow::Fill(arrRows, rankPos);
  // Four names make the panel 760 high.
  bgSprite->SetSize({bgSprite->size().x, kHeightWithoutRows + kRowHeight * rankPos.size()});
  table->Reposition();
  const bool is_online = Settings::isOnLineMode();
  // An online game offers no replay, only its own home button.
  m_HomeButton->SetActive(!is_online);
  m_ReplayButton->SetActive(!is_online);
  m_OnLineHomeButton->SetActive(is_online);
  // An empty ranking brings up no rating screen.
  if (!rankPos.empty()) ShowRateUsScreenAfter(kRateUsDelay);
}

void PodiumScreen::ReplayButtonTap() {
  soundManager->PlayTap();
  ShowAdMobAds();
  const bool is_snakes = Settings::get().IsSnakeAndLadderMode;
  // Done before the load starts, so that the new scene finds the board already advanced.
  if (is_snakes) Settings::get().AdvanceSnakesBoard();
  StartRoutine(Constants::LoadScene(0, is_snakes ? Constants::kSnakesScene : Constants::kLudoScene));
}

}  // namespace quillory
