/*
 * Fills a grid with emoji cells once and reports the name of the tapped one. A choice, the close
 * button and the overlay all end in CloseButtonOnTap, but only a choice runs the callback first.
 */
#include "menus/emoji_screen_script.h"

#include "base/captions.h"
#include "base/util.h"
#include "engine/widgets/sprite.h"
#include "menus/picture_catalogues.h"

namespace quillory {

void EmojiScreenScript::OnStart() {
  OnTap(m_CloseButton, &EmojiScreenScript::CloseButtonOnTap);
  OnTap(m_OverLay, &EmojiScreenScript::CloseButtonOnTap);
  if (listEmojis.empty()) DisplayEmojis();
  Localize(lbl_Msg, "10s Coins Per Emoji");
}

void EmojiScreenScript::DisplayEmojis() {
  constexpr int kEmojiSide = 115;
  for (const auto& emoji : EmojiManager::AllVisibleAvatars()) {
    const Node cell = m_Grid->node()->Instantiate(prfb_EmojiItem);
    // The node's name carries the choice: OnTapCallBack reads it back from the tapped node, so
    // renaming a cell changes what is reported.
    cell->SetName(emoji->Name());
    cell->GetInChildren<Sprite>()->SetSprite(emoji->Image());
    OnTap(cell, &EmojiScreenScript::OnTapCallBack);
    Util::SetSize(kEmojiSide, cell);
    listEmojis.push_back(cell);
  }
  m_Grid->Reposition();
  m_ScrollView_l3->SetContentHeight(m_Grid->Extent().y);
}

void EmojiScreenScript::OnTapCallBack(Node go) {
  Util::Log("_go Name : " + go->name());
  if (_EmojiCallBack) _EmojiCallBack(go->name());
  CloseButtonOnTap();
}

void EmojiScreenScript::CloseButtonOnTap() {
  soundManager->PlayTap();
  Hide();
}

}  // namespace quillory
