// A playing piece, with all that the three games' tokens have in common: its route, its ring, its steps and its walk
// home. Each game adds when it may move and what happens where it lands.
#pragma once

#include <vector>

#include "board/board_tile.h"
#include "engine/widgets/tap_area.h"

namespace quillory {

class Seat;

class Token : public Component {
 public:
  // Called once at the end of each move.
  using Report = Action<bool /*isTapAgin*/, bool /*isReachEnd*/>;

  Node body;  // Holds the picture and the ring, and glides after the token when that steps.
  Ref<Sprite> gotu;
  Ref<Sprite> ringSprite;
  Ref<TapArea> boxCollider;

  // The entry of `pathTile` that the token steps onto next; 1 in the yard.
  int iPos = 1;
  // Exactly one of these is true: in the yard, on the route, finished.
  bool isReadyToStart = true;
  bool isOnWay = false;
  bool isFinish = false;

  int iMoveBy = 0;             // The number last offered.
  bool isTouchEnable = false;  // That offer still stands.

  // Call with the token under its yard slot.
  void InitGotu(const Ref<Seat>& seat, const std::string& spriteName, const Route& tiles, Report CallBack);

  // What a throw would mean for this token.
  virtual bool IsCanBeMove(int moveBy) const = 0;
  bool IsKillToOther(int moveBy) const;
  bool IsCanBeSafe(int moveBy) const;
  virtual bool IsCanBeLal(int moveBy) const { return moveBy > 0 && iPos + moveBy >= PathLength(); }
  bool IsNotSafe() const;
  bool IsCanBeOpen() const { return isReadyToStart; }
  bool IsWalking() const { return is_walking_; }
  // It has been captured and is not back in its yard yet.
  bool IsCaptured() const { return is_captured_; }

  // Offers a move, and takes the offer back.
  virtual void PlayRingAnim(int moveBy);
  void StopRingAnim();
  // Makes the offered move after a delay, as a tap would.
  Routine CallGotuOnTap(float delay);

  void UpdatePerentTileOfGotu();
  void SetDepths(int ring, int picture);
  // Takes the token off the board for good.
  void Remove();

 protected:
  void OnStart() override;

  virtual void GotuOnTap();
  virtual void MakeOfferedMove() { StartRoutine(GotuMoveBy(iMoveBy)); }
  // Walks so many steps, out of the yard if need be, and then calls ResolveLanding.
  Routine GotuMoveBy(int iMaxMove);
  virtual float StepSeconds(int iMaxMove) const = 0;
  // The entry that the next step goes to, when `steps_left` are still to go.
  virtual int NextEntry(int /*steps_left*/) const { return iPos; }
  // All that follows from where the token has stopped, ending in its report.
  virtual void ResolveLanding() = 0;
  // The colour word of the glow that the token leaves.
  virtual std::string GlowWord() const { return name(); }

  int PathLength() const { return static_cast<int>(pathTile.size()); }
  // Empty for the yard slot and past the end.
  Ref<BoardTile> TileAt(int entry) const;
  Ref<BoardTile> CurrentTile() const { return TileAt(iPos - 1); }
  // The tokens of other colours on a cell.
  std::vector<Ref<Token>> RivalsOn(const BoardTile& tile) const;

  // Withdraws the offer from all of the seat's tokens and tells the seat that a move begins.
  void AcceptOffer();
  // Puts the token on an entry of its path, gliding there from where it was.
  void PlaceOn(int entry, float glide_seconds);
  // Sets the finished state and reports it.
  void Finish();
  // Sends `rival` home after a delay. The move reports when the first of those it sends is back in its yard.
  void Capture(Token& rival, float delay);
  void Reset();

  Ref<Seat> m_MyParent;
  std::vector<Node> pathTile;  // The yard slot, then the cells of the route.
  Report _CallBack;

 private:
  void BeginStep(float seconds);
  Routine BackToHome(float delay);
  void BackToHomeCallBack();
  void TellCaptor();

  int ring_depth_ = 0;
  int picture_depth_ = 1;
  bool is_walking_ = false;
  bool is_captured_ = false;
  bool owes_capture_report_ = false;
  Action<> back_home_action_;
};

}  // namespace quillory
