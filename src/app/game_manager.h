// What the scenes share: the room of a pending invite link, the Pipquest chains, and a banner that invites to online
// play.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/widgets/label.h"

namespace quillory {

enum class DOT_TYPE { NONE, GREEN, ORANGE, PURPLE, YELLOW };

class GameManager : public Component, public Published<GameManager> {
 public:
  // A chain is the positions of its dots in the grid.
  using Chains = std::vector<std::vector<int>>;

  // "" for none.
  std::string sDeepLinkRoomId;

  // The dot colour of the seat whose turn it is, and the chains of that colour that the computer can take.
  DOT_TYPE turnPlayerDotType = DOT_TYPE::NONE;
  Chains oneDots, twoDots, threeDots, foureDots, fiveDots, sixDots;
  // Null outside 1 to 6.
  Chains* ChainsOfLength(int length);

  Node m_PlayWithLive;
  Node m_PlayNow;
  Node m_BoxCollider;
  Ref<Label> lbl_Invitation;
  Ref<Label> lbl_PlayNow;

  void ShowInvitation();
  void HideInvitation();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnPause(bool paused) override;
};

}  // namespace quillory
