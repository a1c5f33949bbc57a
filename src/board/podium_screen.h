// The result screen of the offline games: the finishing order, Home and Replay.
#pragma once

#include "board/podium_row.h"
#include "board/result_screen.h"
#include "engine/widgets/layout.h"

namespace quillory {

class PodiumScreen : public ResultScreen {
 public:
  Ref<Label> lbl_Winner, lbl_LeftHome, lbl_CenterHome, lbl_Replay;
  Node bgSprite;
  Node m_ReplayButton, m_OnLineHomeButton;
  Ref<Table> table;
  std::vector<Ref<PodiumRow>> arrRows;

  // Call right after showing the screen, with the first finisher first.
  void UpdatePodiumRank(const std::vector<std::string>& rankPos);

 private:
  void OnStart() override;
  void ReplayButtonTap();
};

}  // namespace quillory
