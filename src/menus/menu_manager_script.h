// Opens the menu scene on its main menu, and gives the back key to the topmost open screen.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class EnterRoomIdScript;
class ExitScreenScript;
class GameModeScript;
class KeyBoardCreen;
class MainMenuScript;
class PlayWithFriendScript;
class RulesScript;
class SelectLanguageScript;
class SelectYourColorScreenScript;

class MenuManagerScript : public Component {
 public:
  Node m_LoadingScreen;
  Ref<ExitScreenScript> exitScreenScript;
  Ref<SelectYourColorScreenScript> selectYourColorScreenScript;
  Ref<GameModeScript> gameModeScript;
  Ref<MainMenuScript> mainMenuScript;
  Ref<RulesScript> rulesScript;
  Ref<KeyBoardCreen> keyBoardCreen;
  Ref<EnterRoomIdScript> enterRoomIdScript;
  Ref<PlayWithFriendScript> playWithFriendScript;
  Ref<SelectLanguageScript> selectLanguageScript;

 private:
  void OnStart() override;
  void OnFrame() override;
  void GoBack();
};

}  // namespace quillory
