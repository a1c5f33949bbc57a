// The emoji picker of an online game. It reports the chosen emoji's name and closes; sending is the seat's business.
#pragma once

#include <string>
#include <vector>

#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace quillory {

class EmojiScreenScript : public Component {
 public:
  Ref<Label> lbl_Msg;
  Ref<SoundManager> soundManager;
  Ref<ScrollView> m_ScrollView_l3;
  Ref<Grid> m_Grid;
  Node m_CloseButton;
  Node m_OverLay;
  Template prfb_EmojiItem;

  std::vector<Node> listEmojis;
  // Gets NAME for the sprite "Emoji_NAME"; may be unset.
  Action<std::string> _EmojiCallBack;

  void OnTapCallBack(Node go);
  void CloseButtonOnTap();

 private:
  void OnStart() override;
  void DisplayEmojis();
};

}  // namespace quillory
