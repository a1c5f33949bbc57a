// A seat in an online match: its player's avatar, the calls that it sends and replays, and its payout.
//
// Throws and token taps take effect in the room's order on every device, the sender's too: that one waits for the
// receipt of its own call. So all devices agree on whether a player left before a move or after it.
#include <fmt/core.h>

#include "base/player_profile.h"
#include "base/settings.h"
#include "base/util.h"
#include "ludo/gotu_script.h"
#include "ludo/ludo_in_game_script.h"
#include "ludo/player_script.h"
#include "online/payout.h"

namespace quillory {
namespace {

using Kind = MatchEvent::Kind;

constexpr int kAvatarSize = 66;
constexpr int kAvatarDepth = -1;
constexpr float kHandOverDelay = 0.8f;
constexpr PerColor<Color> kTints{
    {Color::Hex(0x0000FF), Color::Hex(0xDD0707), Color::Hex(0x008400), Color::Hex(0xFFFF00)}};

}  // namespace

void PlayerScript::SetPhotonPlayer(const Node& avatar) {
  AvatarParent->Show();
  avatar->SetParent(AvatarParent);
  avatar->SetPosition({});
  avatar->SetScale(1);
}

void PlayerScript::BindAvatar() {
  _HeroScript = AvatarParent->Find(HeroScript::kObjectName)->Get<HeroScript>();
  HeroScript& hero = *_HeroScript;
  OnLinePlayerName = hero.strPlayerName;
  isMine = hero.isMine;
  hero.HideLobbyParts();
  hero.spr_Avatar->node()->SetDepth(kAvatarDepth);
  Util::SetSize(kAvatarSize, hero.spr_Avatar->node());

  hero.playerScript = this;
  hero._CallbackRollDaiOn = Bind(&PlayerScript::CallbackRollDaiOn);
  hero._PlayerCallBackRPC = Bind(&PlayerScript::NextPlayerCallBackRPC);
  hero._CallbackTimeOver = Bind(&PlayerScript::CallbackTimeOverRPC);
  hero._PlayEmojiCallBackRPC = Bind(&PlayerScript::PlayEmojiCallBackRPC);

  spr_TimerBg->SetColor(kTints[ShownColor()]);
  AvatarParent->SetColor(kTints[ShownColor()]);
  m_Life_Container->Show();
  for (const Ref<Sprite>& life : arrPlayerLife) life->SetSprite(InfoOf(ShownColor()).LifeSprite());
  for (const Node& own_part : {m_myQuillory, m_EmojiButton, m_LowWifiContainer}) own_part->SetActive(isMine);
  if (!isMine) return;
  OnTap(m_EmojiButton, &PlayerScript::EmojiButtonOnTap);
  emojiScreenScript->_EmojiCallBack = Bind(&PlayerScript::EmojiCallBack);
}

void PlayerScript::Report(Kind kind, int value) { LudoInGameScript::Instance()->Enqueue({kind, this, value}); }

void PlayerScript::RollOnline() {
  if (phase() != Phase::AwaitingThrow || !_HeroScript) return;
  CancelInvoke("UpdateTimer");
  spr_TimerBg->SetFill(1);
  const int number = BuildUpChaalNumber();
  awaits_receipt_ = true;
  RollDaiOnTapRPC_Action(number);
  _HeroScript->SendRoll(number, Bind([this, number] { CallbackRollDaiOn(number); }));
}

void PlayerScript::CallbackRollDaiOn(int number) { Report(Kind::Throw, number); }

void PlayerScript::SendTokenTap(const std::string& gotuName) {
  awaits_receipt_ = true;
  if (!_HeroScript) return;
  _HeroScript->SendTokenTap(gotuName, Bind([this, token = std::stoi(gotuName)] { Report(Kind::TokenTap, token); }));
}

Routine PlayerScript::SendHandOverLater() {
  co_await Seconds(kHandOverDelay);
  if (_HeroScript) _HeroScript->SendHandOver(iChaalNumber);
}

void PlayerScript::NextPlayerCallBackRPC(int number) {
  isMine ? ReportTurnOver(number) : Report(Kind::HandOver, number);
}

void PlayerScript::RemodePhotnPlayer(int /*ownerId*/) { Report(Kind::Leave); }

bool PlayerScript::IsWaitingForPlayer() const {
  return awaits_receipt_ || phase() == Phase::AwaitingThrow || phase() == Phase::Choosing;
}

bool PlayerScript::IsBusy() const { return phase() != Phase::Idle && !IsWaitingForPlayer(); }

bool PlayerScript::Expects(const MatchEvent& event) const {
  if (isMine) return awaits_receipt_;
  if (event.kind == Kind::Throw) return phase() == Phase::AwaitingThrow;
  if (event.kind == Kind::TokenTap) return phase() == Phase::Choosing && arrGotu.at(event.value)->isTouchEnable;
  return event.kind == Kind::HandOver;
}

void PlayerScript::Play(const MatchEvent& event) {
  awaits_receipt_ = false;
  if (event.kind == Kind::TokenTap) {
    arrGotu.at(event.value).As<GotuScript>()->CallbackGotuOnTap();
  } else if (event.kind == Kind::HandOver) {
    StopRings();
    DisablePlayer();
    Seat::HandOver();
  } else if (!isMine) {
    RollDaiOnTapRPC_Action(event.value);
  }
}

bool PlayerScript::TickOffHandOver() {
  if (hand_overs_owed_ == 0) return false;
  --hand_overs_owed_;
  return true;
}

void PlayerScript::ShowLeftMessage() {
  m_RemovedMsgBg->Show();
  m_RemovedMsgBg->GetInChildren<Label>()->SetText(fmt::format("\"{}\"\nis\nrun out", OnLinePlayerName));
}

// Whoever reaches the result screen is paid there, by the players in the winner list. Whoever goes before it is paid
// as they go, by the players at the start, for a place already reached. Either way a match pays once.
void PlayerScript::SettleLeaving() {
  if (winnerPlace > 0 && Settings::MaxOnLinePlayers() >= 2) Pay(Settings::MaxOnLinePlayers());
}

// The scene ends, and with it the match for this device, however the player goes: by a way out that has paid
// already, by one that does not pay, such as an alert left unanswered, or by closing the game.
void PlayerScript::OnDestroy() {
  if (isMine) SettleLeaving();
}

int PlayerScript::PayAtResult(int players) { return Pay(players); }

int PlayerScript::Pay(int players) {
  if (!paid_) {
    paid_ = Payout(Settings::PlayerBetAmounts(), players, winnerPlace);
    const std::int64_t balance = std::int64_t{PlayerProfile::Coins()} + *paid_;
    PlayerProfile::SetCoins(static_cast<int>(std::min<std::int64_t>(balance, std::numeric_limits<int>::max())));
  }
  return *paid_;
}

}  // namespace quillory
