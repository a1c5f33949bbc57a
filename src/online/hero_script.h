// A player's networked object: their avatar and bet in the lobby, and in the match the channel of their seat.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "online/network_behaviour.h"
#include "online/online_seat.h"
#include "online/payout.h"

namespace quillory {

class HeroScript : public NetworkBehaviour {
 public:
  static constexpr const char* kObjectName = "OnLinePlayer";
  static constexpr int BET_VALUES = kBetStep;

  Ref<Label> lbl_Name;
  Ref<Sprite> spr_Avatar;
  Ref<Label> lbl_CoinCount;
  Node m_CoinCountBg;
  Node m_IncBetButton;
  Node m_DecBetButton;
  Node m_BG;

  int iBetValues = BET_VALUES;
  std::string strPlayerName;
  std::string iAvatarIndex;
  bool isMine = false;

  // The seat that took this object: a component that is an OnlineSeat. Set it and the slots inside the lobby's start
  // callback, because a throw or a leave may follow the start in the same frame.
  Ref<Component> playerScript;
  OnlineSeat* Seat() const { return dynamic_cast<OnlineSeat*>(playerScript.get()); }

  // The slots only ever get a throw of 1 to 6, a last number of 0 to 6, a token "0" to "3" and an emoji with a sprite.
  Action<int> _CallbackRollDaiOn;
  Action<int> _CallbackTimeOver;
  Action<int> _PlayerCallBackRPC;
  Action<const std::string&> _PlayEmojiCallBackRPC;
  Action<const std::string&> _CallbackGotuOn_0;
  Action<const std::string&> _CallbackGotuOn_1;
  Action<const std::string&> _CallbackGotuOn_2;
  Action<const std::string&> _CallbackGotuOn_3;
  Action<const std::string&>& CallbackGotuOn(int token);
  Action<int> _BetCallBack;

  // To the other devices. `receipt` runs here at the place that the call took in the room's order.
  void SendRoll(int number, Action<> receipt = {});
  void SendTokenTap(const std::string& token, Action<> receipt = {});
  // To all devices; here the slot runs inside the call.
  void SendHandOver(int last_number);
  void SendTimerOver();
  void SendEmoji(const std::string& emoji);

  void IncBetButtonTap();
  void DecBetButtonTap();
  void ShowBetButtons(bool shown);
  // Leaves only the picture.
  void HideLobbyParts();

 private:
  void OnWake() override;
  void OnInstantiated(const net::Player& owner) override;
  void OnPlayerLeft(const net::Player& player) override;
  void OnConnectionLost(net::DisconnectCause cause) override;

  void RollDaiOnTapRPC(std::uint8_t number);
  void GotuOnTapRPC(const std::string& token);
  void PlayerCallBackRPC(std::uint8_t number);
  void TimerOverRPC(std::uint8_t);
  void PlayEmojiRPC(const std::string& emoji);
  void IncBetRPC(int iValues) { TakeBet(iValues); }
  void DecBetRPC(int iValues) { TakeBet(iValues); }

  void PlaceBet(const char* call_name, int bet);
  void TakeBet(int bet);
};

}  // namespace quillory
