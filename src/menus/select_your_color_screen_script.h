// The set-up of a game against the computer: the player's colour and the number of opponents. The choice lives in
// Settings.
#pragma once

#include <array>

#include "base/seat_color.h"
#include "base/sound_manager.h"
#include "engine/widgets/label.h"
#include "menus/choice.h"

namespace quillory {

class MainMenuScript;

class SelectYourColorScreenScript : public Component {
 public:
  PerColor<Choice> colorChoices;
  std::array<Choice, 3> botChoices;  // One, two and three computers.
  Node m_PlayButton;
  Node m_SnakesLaddersButton;
  Node m_CloseButton;
  Node m_LoadingScreen;
  Ref<Label> lbl_SelectColor;
  Ref<Label> lbl_You;
  Ref<Label> lbl_Com;
  Ref<Label> lbl_PlaySandS;
  Ref<Label> lbl_PlayLudo;
  Ref<SoundManager> soundManager;
  Ref<MainMenuScript> mainMenuScript;

  // `go` is the tapped button; without one the handler is silent.
  void ColorButtonOnTap(SeatColor color, Node go);
  void BotButtonOnTap(int computers, Node go);
  void CloseButtonOnTap(Node go);

 private:
  void OnEnable() override;
  void OnStart() override;

  void PlayButtonOnTap() { StartGame(Constants::kLudoScene); }
  void SnakesLaddersButtonOnTap();
  void StartGame(const char* scene);
};

}  // namespace quillory
