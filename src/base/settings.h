// The hub through which the menus hand a set-up to the games, and the games their results to the result screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/seat_color.h"
#include "engine/ref.h"

namespace quillory {

class Settings {
 public:
  static Settings& get();
  Settings() { retrieveSettings(); }
  Settings(const Settings&) = delete;

  // Stores true for each of the three switches that was never set.
  void retrieveSettings();
  void initSettings() { retrieveSettings(); }

  // Stored options; every access goes to the store.
  bool isGameMusic() const;
  void SetIsGameMusic(bool on);
  bool isGameSoundFX() const;
  void SetIsGameSoundFX(bool on);
  bool bAutoPlay() const;
  void SetAutoPlay(bool on);
  bool isLanguageSelected() const;
  void SetIsLanguageSelected(bool selected);
  std::string CurrentLanguage() const;
  void SetCurrentLanguage(const std::string& language);
  bool isDebugOn() const { return true; }
  void SetIsDebugOn(bool on);

  // The names of the players of a local game.
  std::string PlayerNameOf(SeatColor color) const;
  void SetPlayerNameOf(SeatColor color, const std::string& name);
  std::string RedPlayerName() const { return PlayerNameOf(SeatColor::Red); }
  std::string YellowPlayerName() const { return PlayerNameOf(SeatColor::Yellow); }
  std::string GreenPlayerName() const { return PlayerNameOf(SeatColor::Green); }
  std::string BluePlayerName() const { return PlayerNameOf(SeatColor::Blue); }
  // The avatar kept for a name; -1 for none.
  int GetTextureId(const std::string& avatarName) const;
  void SetTextureId(const std::string& avatarName, int AvtarIndex);

  // Stored options of the learning modules.
  bool isGotThreeStars() const;
  void SetIsGotThreeStars(bool got);
  int iActiveReadLetter() const;
  void SetActiveReadLetter(int letter);
  int iActiveWriteLetter() const;
  void SetActiveWriteLetter(int letter);
  int iActiveSpellLetter() const;
  void SetActiveSpellLetter(int letter);
  int iCardPerPlayer() const;
  void SetCardPerPlayer(int count);
  int iNoUserPlayed() const;
  void SetNoUserPlayed(int count);
  int iDiffiCutltyLevel() const;
  void SetDiffiCutltyLevel(int level);

  // The game to be played.
  bool IsAiMode = false;
  int iAiCounrt = 1;                         // Computer opponents, 1 to 3.
  std::string PlayerNameInAiMode;            // The colour key of the person who plays against them.
  std::vector<std::string> arrOfPlayers;     // The colour keys of the seats in play.
  std::vector<std::string> arrOfPlayerName;  // The players' names in a local game.
  bool IsAgainstOneComputer() const { return IsAiMode && iAiCounrt <= 1; }

  bool IsPipquestMode = false;
  bool IsColorBaseMode = false;  // A seat links only dots of its own colour.
  bool IsOneToOpen = false;      // A token leaves the yard on a 1 instead of a 6.
  bool IsClassicMode = false;
  bool Is_FastForwardMode = false;
  bool IS_SuperFastMode = false;
  // Clears the Pipquest, style and computer flags.
  void ClearGameModes();

  bool IsSnakeAndLadderMode = false;
  int iTypeOFSLIndex = 0;
  int iTextureBgindex = 0;
  void AdvanceSnakesBackground() { iTextureBgindex = (iTextureBgindex + 1) % Constants::MAX_TYPE_OF_BG; }
  // Each game of Snakes and Ladders is on the next board and the next background.
  void AdvanceSnakesBoard();

  // The result.
  int iWinnerPos = 0;  // Seats finished so far.
  std::vector<std::string> arrWinnerList;

  // The pacing of adverts.
  int iAdShowCounter = 0;
  void AdvanceAdShowCounter() { iAdShowCounter = iAdShowCounter >= 1 ? 0 : iAdShowCounter + 1; }
  int iAdShowCounterOnMainMemu = 0;
  bool isShowVeryFristTimeAd = false;
  bool isComeToHomeByGameOver = false;

  // Letter tracing.
  bool isCapLockOn = false;
  bool isShowDotsLine = false;
  int iMaxPointInAlph = 8;
  int iCollectPointCountInAlph = 0;

  // The online session.
  using PlayerObjects = std::vector<std::pair<int, Node>>;  // By actor number, in the order of their arrival.
  static bool& isOnLineMode();
  static PlayerObjects& dicPhotonPlayers();
  static bool& isUpdatePhotonPlayerList();
  static int& PlayerIndex();
  static int& PlayerBetAmounts();
  static int& MaxOnLinePlayers();  // At the start of the match.
  static bool& isDisconnet();
  static bool& isForTestingMode();
};

}  // namespace quillory
