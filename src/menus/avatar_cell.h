// The cells in which avatars are offered. A tap stores the choice at once and then tells the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

namespace quillory {

// Shows the player's avatar, or the first one when the stored number has no picture.
void ShowPlayerAvatar(const Ref<Sprite>& sprite);

class AvatarCell : public Component {
 public:
  Node m_BG;  // Takes the taps.
  Ref<Sprite> m_AvatarIcon;
  Node SelecteBg;       // Behind the avatar.
  Node m_SelectedTick;  // Over it; shown with SelecteBg.
  std::string ImageName;

  // Shows the mark of the cell `go` and hides the others.
  static void MarkOnly(const std::vector<Node>& cells, const Node& go);

 protected:
  void ShowAvatar(const std::string& imageName, Action<Node> callback);
  void SetMarked(bool marked);

 private:
  void OnStart() override { OnTap(m_BG, &AvatarCell::BGOnTap); }
  void BGOnTap();

  Action<Node> _Callback;
};

// In the avatar picker.
class AvatarItemScript final : public AvatarCell {
 public:
  // `gw` is the side of the cell.
  void UpdateUI(float gw, const std::string& imageName, Action<Node> callback);
};

// On the first-run screen.
class AvatarNickNameItemScript final : public AvatarCell {
 public:
  void UpdateUI(const std::string& imageName, Action<Node> callback) { ShowAvatar(imageName, std::move(callback)); }
};

}  // namespace quillory
