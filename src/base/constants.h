// What several scenes must agree on: speeds, key and scene names, and the Snakes and Ladders boards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace quillory {

class Constants {
 public:
  // Time scales.
  static constexpr float MenuUISpeed = 1.0f;
  static constexpr float OffLineGameSpeed = 1.65f;
  static constexpr float OnLineGameSpeed = 1.45f;

  static constexpr const char* IS_GAME_MUSIC = "IS_GAME_MUSIC";
  static constexpr const char* IS_GAME_SOUND_FX = "IS_GAME_SOUND_FX";
  static constexpr const char* AUTO_PLAY_MODE = "AUTO_PLAY_MODE";
  static constexpr const char* IS_LANG_SELECTED = "IS_LANG_SELECTED";
  static constexpr const char* CURRENT_LANG = "CURRENT_LANG";
  static constexpr const char* IS_GOT_ALL_STARS = "IS_GOT_ALL_STARS";
  static constexpr const char* NUM_ACTIVE_READ_LETTER = "NUM_ACTIVE_READ_LETTER";
  static constexpr const char* NUM_ACTIVE_WRITE_LETTER = "NUM_ACTIVE_WRITE_LETTER";
  static constexpr const char* NUM_ACTIVE_SPELL_LETTER = "NUM_ACTIVE_SPELL_LETTER";
  static constexpr const char* NUM_OF_USER_PLAYED = "NUM_OF_USER_PLAYED";
  static constexpr const char* NUM_OF_CARD_PER_PLAYER = "NUM_OF_CARD_PER_PLAYER";
  static constexpr const char* DIFFICULTY_LEVEL = "DIFFICULTY_LEVEL";
  static constexpr const char* isDebugOn = "isDebugOn";

  static constexpr const char* RedPlayer = "RedPlayer";
  static constexpr const char* YellowPlayer = "YellowPlayer";
  static constexpr const char* GreenPlayer = "GreenPlayer";
  static constexpr const char* BluePlayer = "BluePlayer";

  static constexpr const char* kSplashScene = "Splash";
  static constexpr const char* kMainMenuScene = "MainMenu";
  static constexpr const char* kLudoScene = "LudoInGame";
  static constexpr const char* kSnakesScene = "SnakesLaddersInGame";
  static constexpr const char* kIndianScene = "IndianLudoInGame";

  // Snakes and Ladders: how many boards and backgrounds there are, and for each board its squares, 1 to 100.
  static constexpr int MAX_TYPE_OF_SL = 3;
  static constexpr int MAX_TYPE_OF_BG = 2;
  static const std::vector<std::vector<int>>& listSnakeHeadTileIndex();
  static const std::vector<std::map<int, int>>& listDicSnakeHeadToTailIndex();
  static const std::vector<std::vector<int>>& listLadderHeadTileIndex();
  static const std::vector<std::map<int, int>>& listDicLadderHeadToTailIndex();

  // Even with no delay the scene changes in a later frame, never inside the caller's handler.
  static Routine LoadScene(float delay, std::string sceneName);

  // For "a" to "z"; throws std::invalid_argument for anything else.
  static std::string GetButtonBgFromLetter(const std::string& letter);
  static std::string GetButtonBgByRandom();
  static bool IsAppInstalled(const std::string& package);
};

}  // namespace quillory
