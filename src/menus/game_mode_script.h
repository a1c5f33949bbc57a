// The set-up of a game that people play at one device: how many, which colours, and their names.
#pragma once

#include <array>

#include "base/seat_color.h"
#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "menus/choice.h"

namespace quillory {

class KeyBoardCreen;
class MainMenuScript;

// One colour's row. Its object is named by the colour's key.
class UserSelectScript : public Component {
 public:
  Node CheckBox;
  Node m_CheckBoxOn;
  Node editButton;
  Ref<Label> lbl_Name;
  int avatarIndex = 0;
  bool bStats = false;  // Ticked.

  SeatColor color() const { return SeatColorOfKey(name()).value(); }
  void SetCheckBox(bool bValue);
};

class GameModeScript : public Component {
 public:
  static constexpr int kFewestPlayers = 2;
  static constexpr int kMostPlayers = 4;

  Ref<Label> lbl_Players;
  std::array<Ref<Label>, 3> countLabels;  // Two, three and four players.
  std::array<Choice, 3> countChoices;
  Ref<Label> lblPlaySandS;
  Ref<Label> lblPlayLudo;
  Node m_LoadingScreen;
  Ref<MainMenuScript> mainMenuScript;
  Ref<SoundManager> soundManager;
  Ref<KeyBoardCreen> keyBoardCreen;
  // Two players sit opposite each other, so they pick the first two rows or the last two.
  Node PlayerBgButton1;
  Node PlayerBgButton2;
  Node m_PlayButton;
  Node m_SnakesLaddersButton;
  Node m_BackButton;
  std::array<Ref<UserSelectScript>, kMostPlayers> arrUserSelect;  // Red, yellow, green, blue.

  void DefaultSelection() { CountButtonOnTap(kFewestPlayers); }
  void BackButtonOnTap();

 private:
  void OnStart() override;

  void CountButtonOnTap(int players);
  void PlayerBgButton1OnTap() { PickPair(0); }
  void PlayerBgButton2OnTap() { PickPair(2); }
  void PickPair(int first_row);
  void TickRows(int first_row, int count);
  void CheckBoxTap(Node go);

  void EditButtonOnTap(Node go);
  void NameEditCallBack(const std::string& newName);

  void PlayButtonOnTap() { StartGame(Constants::kLudoScene); }
  void SnakesLaddersButtonOnTap();
  void StartGame(const char* scene);

  Ref<Label> lbl_EditPlayernameGbject;
  // The fewest and the most rows that may be ticked. Both are the number of players chosen.
  int iMin = kFewestPlayers;
  int iMax = kFewestPlayers;
};

}  // namespace quillory
