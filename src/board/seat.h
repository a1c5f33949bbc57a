// One player's place at a board, and the course of a turn that the three games share: the offer of a throw, the
// throw, the choice of a token, an extra throw or the hand-over. Each game adds its dice and its rules.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/seat_color.h"
#include "base/sound_manager.h"
#include "board/token.h"
#include "engine/widgets/label.h"

namespace quillory {

class Seat : public Component {
 public:
  enum class Phase { Idle, AwaitingThrow, Throwing, Choosing, Moving };

  // What the scene holds for a colour. A seat uses that of the colour it is given.
  struct Place {
    Ref<Label> lbl_PlayerName;
    std::vector<Node> arrGotuPos;  // The yard slots; the seat gets one token for each.
    Node m_Crown;                  // With a child sprite "lbl_WinnerPos".
  };
  static constexpr std::array<const char*, 3> arrCrown{"WinnerText_1", "WinnerText_2", "WinnerText_3"};

  // Scene data.
  PerColor<Place> places;
  Template prfb_LudoGotu;
  Ref<Sprite> m_Gotu;  // The badge.
  Node m_Dice;         // With a Sprite and a SpriteAnimation.
  Node m_Button;       // Its TapArea throws.
  Node m_Arrow;
  Node m_HighLighter;
  Ref<Sprite> turnOutline;  // Shown for the whole of the seat's turn; may be unset.
  Node ActiveUser;          // Slides to the side that is on turn against the computer; may be unset.
  Ref<SoundManager> soundManager;

  // Set by the game before Init.
  SeatColor color = SeatColor::Blue;
  bool isAI = false;

  std::string PlayerName;
  std::vector<Ref<Token>> arrGotu;
  int iChaalNumber = 0;  // The last throw.
  int iFinishGotuCount = 0;
  bool bIsFullFinish = false;
  int winnerPlace = 0;  // In the winner list, from 1; 0 while the seat is not in it.

  virtual void Init(const Route& pathTiles);
  // Starts a turn, or with `isSet` false an extra throw. `callBack` is called once, with the last throw, at its end.
  virtual void PlayArrowAnim(int lastChaalNumber, Action<int> callBack, bool isSet = true);
  virtual void StopArrowAnim();
  // Puts away everything that shows a turn.
  virtual void DisablePlayer();
  void EnterWinnerList();
  // The game is over: whatever the seat was doing comes to nothing.
  void Retire();
  virtual void RemovePlayer();

  // One of the seat's tokens has taken up the offer of a move.
  virtual void BeginMove();
  Phase phase() const { return phase_; }
  // A person at this device throws and chooses for the seat.
  virtual bool IsPlayedHere() const { return !isAI; }
  // The colour that the seat is seen in.
  virtual SeatColor ShownColor() const { return color; }

 protected:
  static constexpr float kDiceSeconds = 0.5f;
  static constexpr float kAutomaticTapDelay = 0.5f;
  static constexpr float kArrowSwing = 30;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  // The rules of the game.
  virtual int BuildUpChaalNumber() = 0;
  virtual bool GrantsExtraThrow(bool isTapAgin) const = 0;
  virtual int TokensToFinish() const { return static_cast<int>(arrGotu.size()); }
  virtual std::string DisplayName() const;

  // The steps of a turn, in order.
  virtual void StartTurnAnimations();
  virtual float ComputerThrowDelay() const { return 0.8f; }
  virtual void RollDaiOnTap();
  void PlayDiceAnimation();
  Routine GeneratingNumber();
  // Shows the number and offers it to the tokens that can move with it.
  void OfferMoves(int number);
  virtual void MoveOnlyToken(Token& token);
  virtual void OfferChoice(const std::vector<Ref<Token>>& listActiveGotu);
  virtual void AICode(const std::vector<Ref<Token>>& listActiveGotu);
  virtual void GotuCallBack(bool isTapAgin, bool isReachEnd);
  virtual void ShowCrown();
  virtual void HandOver();
  // Calls the game back, if that is still owed for this turn.
  void ReportTurnOver(int number);

  const Place& place() const { return places[color]; }
  void SetPhase(Phase phase) { phase_ = phase; }
  bool IsRetired() const { return is_retired_; }
  bool IsTurnOpen() const { return static_cast<bool>(_CallBack); }
  // The seats of the layout against one computer have no colour of their own.
  bool IsOnComputerBoard() const { return static_cast<bool>(ActiveUser); }
  bool HasTokenWalkingHome() const;
  int TokensInYard() const;
  // The throws up to `farthest` with which a token on the route would capture, in rising order.
  std::vector<int> CaptureDistances(int farthest) const;
  void StopRings();
  void ShowDiceFace(int number);

  Vec2 pos;  // Where the arrow rests.

 private:
  Routine CallRollDaiOnTap();
  Routine PassAfterNoMove();
  void ParticalEffect(const Node& go);

  Action<int> _CallBack;
  Phase phase_ = Phase::Idle;
  bool is_retired_ = false;
};

}  // namespace quillory
