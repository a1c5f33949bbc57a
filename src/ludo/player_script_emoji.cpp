// The emoji that the players of an online match send: each flies from its sender's seat to the middle of the board.
#include "base/util.h"
#include "engine/tween.h"
#include "ludo/player_script.h"

namespace quillory {
namespace {

constexpr float kHopSeconds = 0.06f;
constexpr int kArrivedDepth = 2600;

Node MakeEmoji(const Node& parent, const Template& recipe, const std::string& sprite, int size) {
  Node emoji = parent->Instantiate(recipe);
  emoji->Get<Sprite>()->SetSprite(sprite);
  Util::SetSize(size, emoji);
  return emoji;
}

void LeaveFootprint(const Node& cell, const Template& recipe, const std::string& sprite, float alpha) {
  const Node footprint = MakeEmoji(cell, recipe, sprite, 60);
  footprint->SetScale(0.8f);
  footprint->SetAlpha(alpha);
  TweenAlpha(footprint, 0.98f, 1);
  footprint->Destroy(1.2f);
}

Routine Fly(Node start, Route path, Template recipe, std::string sprite) {
  co_await NextFrame();
  const Node emoji = MakeEmoji(start, recipe, sprite, 150);
  co_await Seconds(0.5f);

  Util::SetSize(60, emoji);
  emoji->SetAlpha(0.6f);
  TweenAlpha(emoji, 1, 2);
  for (size_t index = 0; index < path.size(); ++index) {
    emoji->SetParentInPlace(path[index]->node());
    TweenPosition(emoji, {}, kHopSeconds, Ease::InOut);
    if (index > 0 && index + 2 < path.size()) LeaveFootprint(path[index]->node(), recipe, sprite, emoji->alpha());
    co_await Seconds(kHopSeconds);
  }

  co_await Seconds(0.3f);
  Util::SetSize(80, emoji);
  emoji->SetDepth(kArrivedDepth);
  TweenScale(emoji, 2.1f, 0.5f, Ease::InOut, Repeat::PingPong);
  emoji->Destroy(2.5f);
}

}  // namespace

void PlayerScript::EmojiButtonOnTap() {
  // The players at the top of the board sit on the far side of the device.
  m_EmojiRotationContainer->SetScale(color == SeatColor::Red || color == SeatColor::Green ? -1 : 1);
  emojiScreenScript->Show();
}

void PlayerScript::EmojiCallBack(const std::string& emoji) {
  if (!SpriteExists("Emoji_" + emoji) || !_HeroScript) return;
  m_EmojiiCon->SetSprite("Emoji_" + emoji);
  _HeroScript->SendEmoji(emoji);
}

void PlayerScript::PlayEmojiCallBackRPC(const std::string& emoji) {
  // Run by a cell of the board, so that it lands even if its sender leaves meanwhile.
  emojiPathTiles.front()->StartRoutine(Fly(m_EmojiStartPoint, emojiPathTiles, prfb_Emoji, "Emoji_" + emoji));
}

}  // namespace quillory
