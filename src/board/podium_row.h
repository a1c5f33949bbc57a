// One player's row on the result screen or the pause screen.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class PodiumRow : public Component {
 public:
  Ref<Label> lbl_Name;
  Ref<Label> lbl_Status;  // May be unset.
  Ref<Sprite> sprAvatar;
  Node m_RemoveButton;  // May be unset.
  bool isShowCloseButton = false;
  // Gets the name when the remove button is tapped.
  Action<const std::string&> _CallBack;

  // `status` is shown as it is: "Winner" or "Looser", fixed English.
  void SetValues(const std::string& name, const std::string& status);

  // Shows one row for each name, the last of several as the loser, and hides the rest.
  static void Fill(const std::vector<Ref<PodiumRow>>& rows, const std::vector<std::string>& names);

 private:
  void OnStart() override;
  void RemoveButtonOnTap();
};

}  // namespace quillory
