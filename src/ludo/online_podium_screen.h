// The result screen of an online match: the own place, and the coins that it wins.
#pragma once

#include "board/result_screen.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class PlayerScript;

class OnlinePodiumScreen : public ResultScreen {
 public:
  Ref<Label> lbl_Header, lbl_Home, lbl_RoomCode, lbl_Pos, lbl_PosMsg;
  Template pfb_Coin;
  Node m_Go_From, m_Go_To;
  Node MovingPanel;
  std::string roomCode;  // Of the match, whether the player typed it or made the room.

  // Call right after showing the screen. Players may share a name, so the own place is that of `own_seat`.
  void UpdatePodiumRank(const std::vector<std::string>& rankPos, PlayerScript& own_seat);
  void HomeButtonTap() override;
  void CallHomeButtonTap();

 private:
  void OnStart() override;
  Routine FlyCoins();

  bool isTouchEnable = true;
};

}  // namespace quillory
