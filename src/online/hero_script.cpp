#include "online/hero_script.h"

#include <array>

#include "base/etcetera.h"
#include "base/player_profile.h"
#include "base/settings.h"
#include "online/leaving.h"
#include "online/network.h"
#include "online/player_properties.h"

namespace quillory {
namespace {

constexpr const char* kRollCall = "RollDaiOnTapRPC";
constexpr const char* kTokenCall = "GotuOnTapRPC";
constexpr const char* kHandOverCall = "PlayerCallBackRPC";
constexpr const char* kTimerOverCall = "TimerOverRPC";
constexpr const char* kEmojiCall = "PlayEmojiRPC";
constexpr const char* kRaiseCall = "IncBetRPC";
constexpr const char* kLowerCall = "DecBetRPC";

constexpr int kHighestThrow = 6;
constexpr std::array kTokenSlots = {&HeroScript::_CallbackGotuOn_0, &HeroScript::_CallbackGotuOn_1,
                                    &HeroScript::_CallbackGotuOn_2, &HeroScript::_CallbackGotuOn_3};
constexpr float kBetCountSeconds = 0.5f;

// By value, since a slot may be replaced while it runs.
void CallIfSet(auto slot, const auto& argument) {
  if (slot) slot(argument);
}

}  // namespace

void HeroScript::OnWake() {
  NetworkBehaviour::OnWake();
  Accept(kRollCall, &HeroScript::RollDaiOnTapRPC);
  Accept(kTokenCall, &HeroScript::GotuOnTapRPC);
  Accept(kHandOverCall, &HeroScript::PlayerCallBackRPC);
  Accept(kTimerOverCall, &HeroScript::TimerOverRPC);
  Accept(kEmojiCall, &HeroScript::PlayEmojiRPC);
  Accept(kRaiseCall, &HeroScript::IncBetRPC);
  Accept(kLowerCall, &HeroScript::DecBetRPC);
  OnTap(m_IncBetButton, &HeroScript::IncBetButtonTap);
  OnTap(m_DecBetButton, &HeroScript::DecBetButtonTap);
}

void HeroScript::OnInstantiated(const net::Player& owner) {
  Settings::PlayerObjects& players = Settings::dicPhotonPlayers();
  // One object a player: a second one takes no seat.
  if (std::ranges::any_of(players, [&](const auto& entry) { return entry.first == owner.actor; })) return Hide();

  const OnlinePlayerProperties properties = OnlinePlayerProperties::Of(owner);
  strPlayerName = properties.name;
  iAvatarIndex = std::to_string(properties.avatarIndex);
  isMine = owner.actor == Network::get().LocalActor();
  lbl_Name->SetText(strPlayerName);
  lbl_CoinCount->SetText(std::to_string(properties.coinValues));
  TakeBet(properties.coinValues);
  spr_Avatar->SetSprite(PlayerProfile::AvatarNameOf(properties.avatarIndex));
  spr_Avatar->UseNativeSize();
  // Now rather than on starting: the match may begin, and hide these, within this frame.
  m_BG->SetActive(isMine);
  ShowBetButtons(isMine);

  object().SetName(kObjectName);
  players.emplace_back(owner.actor, node());
  Settings::isUpdatePhotonPlayerList() = true;
}

void HeroScript::OnPlayerLeft(const net::Player& player) {
  if (player.actor == ownerId() && Seat()) Seat()->RemodePhotnPlayer(player.actor);
}

// The server lets go only of a connection that is in no room, as after the result screen has left it: the match is
// over for this device, and there is nothing to tell.
void HeroScript::OnConnectionLost(net::DisconnectCause cause) {
  if (cause != net::DisconnectCause::Idle && !Settings::isDisconnet()) AlertDisconnection(*this);
}

void HeroScript::HideLobbyParts() {
  for (const Node& part : {lbl_Name->node(), m_CoinCountBg, m_BG}) part->Hide();
  ShowBetButtons(false);
}

// The calls of a match.

Action<const std::string&>& HeroScript::CallbackGotuOn(int token) { return this->*kTokenSlots.at(token); }

void HeroScript::SendRoll(int number, Action<> receipt) {
  Send(kRollCall, net::Target::Others, {static_cast<std::uint8_t>(number)}, std::move(receipt));
}

void HeroScript::SendTokenTap(const std::string& token, Action<> receipt) {
  Send(kTokenCall, net::Target::Others, {token}, std::move(receipt));
}

void HeroScript::SendHandOver(int last_number) {
  Send(kHandOverCall, net::Target::All, {static_cast<std::uint8_t>(last_number)});
}

void HeroScript::SendTimerOver() { Send(kTimerOverCall, net::Target::All, {std::uint8_t{0}}); }

void HeroScript::SendEmoji(const std::string& emoji) { Send(kEmojiCall, net::Target::All, {emoji}); }

void HeroScript::RollDaiOnTapRPC(std::uint8_t number) {
  if (number >= 1 && number <= kHighestThrow) CallIfSet(_CallbackRollDaiOn, number);
}

void HeroScript::GotuOnTapRPC(const std::string& token) {
  if (token.size() != 1 || token[0] < '0' || token[0] - '0' >= std::ssize(kTokenSlots)) return;
  for (const auto slot : kTokenSlots) CallIfSet(this->*slot, token);
}

void HeroScript::PlayerCallBackRPC(std::uint8_t number) {
  if (number <= kHighestThrow) CallIfSet(_PlayerCallBackRPC, number);
}

void HeroScript::TimerOverRPC(std::uint8_t) { CallIfSet(_CallbackTimeOver, 0); }

void HeroScript::PlayEmojiRPC(const std::string& emoji) {
  if (SpriteExists("Emoji_" + emoji)) CallIfSet(_PlayEmojiCallBackRPC, emoji);
}

// The bet.

void HeroScript::IncBetButtonTap() {
  if (PlayerProfile::Coins() < iBetValues + BET_VALUES) {
    Etcetera::ShowAlert("Alert", "Not enough coins", "OK");
  } else {
    PlaceBet(kRaiseCall, iBetValues + BET_VALUES);
  }
  CallIfSet(_BetCallBack, iBetValues);
}

void HeroScript::DecBetButtonTap() {
  if (iBetValues - BET_VALUES < BET_VALUES) {
    Etcetera::ShowAlert("Alert", "This is Miniman amount to play game", "OK");
  } else {
    PlaceBet(kLowerCall, iBetValues - BET_VALUES);
  }
  CallIfSet(_BetCallBack, iBetValues);
}

void HeroScript::ShowBetButtons(bool shown) {
  m_IncBetButton->SetActive(shown);
  m_DecBetButton->SetActive(shown);
}

// A player may tap the bet a thousand times while the room waits, and a friend who comes in then needs only the last.
void HeroScript::PlaceBet(const char* call_name, int bet) {
  OnlinePlayerProperties::Publish(bet);
  SendState(call_name, net::Target::All, {bet});
}

void HeroScript::TakeBet(int bet) {
  if (!IsPossibleBet(bet)) return;
  iBetValues = bet;
  lbl_CoinCount->CountTo(bet, kBetCountSeconds);
}

}  // namespace quillory
