// A seat of classic Ludo and Pipquest. Its turn is in player_script.cpp; player_script_pipquest.cpp has the dots,
// player_script_online.cpp the remote calls, player_script_timer.cpp the turn timer and the lives, and
// player_script_emoji.cpp the emoji.
#pragma once

#include <optional>

#include "board/seat.h"
#include "ludo/biased_dice.h"
#include "ludo/match_event.h"
#include "menus/emoji_screen_script.h"
#include "online/hero_script.h"
#include "online/online_seat.h"

namespace quillory {

class PlayerScript : public Seat, public OnlineSeat {
 public:
  // Scene data.
  PerColor<Node> m_Color_BG;  // Lights up the yard of the colour on turn.
  // Pipquest, where the seat's own panel is out of sight; unset for red and yellow.
  struct Plate {
    Ref<Label> name;
    Node outline;
  } plate;
  Ref<Label> lbl_diceNumber;
  // Online; unset in the layout against one computer.
  Node AvatarParent;
  Node m_myQuillory;  // Marks the own seat.
  Node m_LowWifiContainer;
  Ref<Sprite> spr_TimerBg;
  Node m_WaitnigTimer;
  Node m_TimeOutBg;
  Node m_Life_Container;
  std::vector<Ref<Sprite>> arrPlayerLife;
  Node m_RemovedMsgBg;
  Node m_EmojiButton;
  Ref<Sprite> m_EmojiiCon;
  Node m_EmojiRotationContainer;
  Ref<EmojiScreenScript> emojiScreenScript;
  Template prfb_Emoji;
  Node m_EmojiStartPoint;

  Route emojiPathTiles;
  BiasedDice dice;

  void Init(const Route& pathTiles) override;
  void PlayArrowAnim(int lastChaalNumber, Action<int> callBack, bool isSet = true) override;
  void StopArrowAnim() override;
  void DisablePlayer() override;
  void BeginMove() override;
  bool IsPlayedHere() const override;
  SeatColor ShownColor() const override { return online_color_.value_or(color); }

  // Pipquest's fast-forward start is still walking its tokens out.
  bool IsPlacingTokens() const;

  // Online: the seat's player, set before Init.
  void SetColor(SeatColor online_color) { online_color_ = online_color; }
  void SetPhotonPlayer(const Node& avatar);
  bool isMine = false;
  int iLife = 3;
  bool isTimeOutAutoPlay = false;
  // The alerts that send the own player out of a match. They are worded in English in every language.
  struct SendOutText {
    const char* title;
    const char* message;
  };
  static constexpr SendOutText kOutOfLives{"Out of lives", "You miss maximum chance\nto\nplay game."};
  static constexpr SendOutText kIdle{"Alert", "You did not play game from long time"};

  // Online: playing the room's events. The game hands them over one by one, and none while the seat on turn is busy.
  void Report(MatchEvent::Kind kind, int value = 0);
  bool IsBusy() const;
  bool IsWaitingForPlayer() const;
  bool Expects(const MatchEvent& event) const;
  void Play(const MatchEvent& event);
  // Whether a hand-over call belongs to a turn that has ended here already; if so, it is ticked off.
  bool TickOffHandOver();
  void ShowLeftMessage();
  void SendTokenTap(const std::string& gotuName);

  void RemodePhotnPlayer(int ownerId) override;
  void SettleLeaving() override;
  // Pays for the seat's place among the `players` of the winner list, unless the match has paid already. Returns what
  // the match has paid.
  int PayAtResult(int players);

 private:
  // The turn.
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string DisplayName() const override;
  int BuildUpChaalNumber() override;
  bool GrantsExtraThrow(bool isTapAgin) const override { return isTapAgin || iChaalNumber == 6; }
  int TokensToFinish() const override;
  float ComputerThrowDelay() const override;
  void RollDaiOnTap() override;
  void MoveOnlyToken(Token& token) override;
  void OfferChoice(const std::vector<Ref<Token>>& listActiveGotu) override;
  void HandOver() override;
  // The throw of a number that is known already, and its token stage.
  void RollDaiOnTapRPC_Action(int number);
  Routine GeneratingNumber(int number);

  // Pipquest.
  void InitPipquest();
  void SetGotuPosFastForwardMode();
  void StartDotsTurn();
  void RaiseOnDiceNumber(int number);
  int TakeChainForComputer(int number);

  // The remote calls.
  void BindAvatar();
  void RollOnline();
  void CallbackRollDaiOn(int number);
  Routine SendHandOverLater();
  void NextPlayerCallBackRPC(int number);

  Ref<HeroScript> _HeroScript;
  std::string OnLinePlayerName;
  std::optional<SeatColor> online_color_;
  bool awaits_receipt_ = false;  // The own throw or tap has not come back in the room's order yet.
  int hand_overs_owed_ = 0;      // Turns that have ended here before their owner's call came.

  // The payout.
  int Pay(int players);
  std::optional<int> paid_;

  // The turn timer and the lives.
  void OnFocus(bool focused) override;
  void StartTimer();
  void UpdateTimer();
  void StopTimer();
  bool IsTimerRunning() const;
  void TimeAoutAutoChaal();
  Routine ChooseAutomatically(std::vector<Ref<Token>> listActiveGotu);
  void EndTimer();
  void CallbackTimeOverRPC(int);
  Routine PlayLifeLost(Node icon);
  void HideTimeOutBg();
  void CheckPlayerIdleTime();
  void SendOut(const SendOutText& text);
  void GoToMainMenu();

  static constexpr float fMaxTimeToChaal = 10;
  static constexpr float kIdleSeconds = 45;
  float fTimerTime = 0;
  bool isTimeOut = false;
  bool isTabOnButton = false;    // The seat had thrown when its time ran out.
  bool isMyChaatActive = false;  // The seat waits for the first throw of a turn.
  float fPlayerIdleTime = kIdleSeconds;
  std::optional<std::int64_t> lBackgroundTime;  // Milliseconds on the wall clock.

  // Emoji.
  void EmojiButtonOnTap();
  void EmojiCallBack(const std::string& emoji);
  void PlayEmojiCallBackRPC(const std::string& emoji);
};

}  // namespace quillory
