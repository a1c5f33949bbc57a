// What the controllers of the three games share: the cells, the seating, the turn loop, the end of the game, and the
// pause screen with its removal of players.
#pragma once

#include <span>
#include <vector>

#include "board/pause_screen_script.h"
#include "board/podium_screen.h"
#include "board/seat.h"
#include "board/turn_order.h"

namespace quillory {

class BoardGame : public Component {
 public:
  // Scene data.
  Ref<PodiumScreen> podiumScreen;
  Ref<PauseScreenScript> pauseScreenScript;
  Node m_PauseButton;
  Ref<SoundManager> soundManager;
  Template prfb_ChessPiece;  // One cell.
  Ref<Grid> table;
  Node MaxLudoBoardArea;
  Ref<Sprite> LudoBoard;
  Ref<Stretch> m_MeddelContainer;
  std::vector<Ref<Seat>> arrPlayers;    // Each named by its colour key.
  Node m_AI_Board;                      // The layout against one computer,
  std::vector<Ref<Seat>> arrAiPlayers;  // and its two seats.

  std::vector<Ref<Seat>> Players;  // The seats in play, in turn order.
  Ref<Seat> SelectedPlayer;        // The one on turn.
  int iLastChaalNumber = 1;
  bool isGameOver = false;
  Route listTiles;  // Row by row from the top left.

  // Takes the first seat of that name out of the game.
  void RemodePlayer(const std::string& removeName);
  void RemoveSeat(const Ref<Seat>& seat);

 protected:
  // The middle container's top offset that leaves room for a banner.
  static constexpr int kUsualTopOffset = 140;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  // Setting up.
  virtual const Route& RouteOf(SeatColor color) const = 0;
  // Seats every colour when no set-up screen has chosen any.
  static void FillEmptySeatList();
  void ShowLayout(bool against_computer);
  // Makes one cell for each number, in that order, `table->columns` to a row.
  void BuildTiles(std::span<const int> numbers);
  void BuildTiles(int count);
  Route TilesNumbered(std::span<const int> numbers) const;
  void HideTilesBg();
  // The top banner against one computer, else the bottom one.
  void ShowBannerAds();
  void ShowTopBanner();
  // Fills `Players` from the two-seat layout, in random order.
  void AI_InitPlayers();
  // Fills `Players` with the seats of `arrPlayers` that are in play, and hides the others.
  void InitPlayers();
  void SelectFirstSeat(int index);

  // The turn loop.
  void StartTurn();
  virtual void PlayerCallBack(int lastChaalNumber);
  // Gets NextPlayerChaal called, at once or after the game's pause between turns.
  virtual void PassTurn() { NextPlayerChaal(); }
  // Whether a removal that leaves one seat to finish ends the game at once. Where it does not, the seat on turn
  // plays its turn out, and the game ends when it hands over.
  virtual bool EndsWhenARemovalDecides() const { return false; }
  void NextPlayerChaal();
  // At most one seat has still to finish.
  bool IsDecided() const;
  virtual void ShowResult();
  virtual void OnBackKey();
  // After the delay, each object in turn swells and greys for a moment.
  Routine CallToScale(float delay, std::vector<Node> objects);

 private:
  void SeatPlayer(const Ref<Seat>& seat, const std::string& key);
  void EndGame();
  Routine CallShowPodium();
  void PauseButtonOnTap();
  // The finishing order can change no more.
  bool IsSettled() const;

  TurnOrder order_;
  bool is_turn_open_ = false;
};

}  // namespace quillory
