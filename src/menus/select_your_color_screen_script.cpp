/*
 * Turns taps on colours and computer counts into the list of players in Settings, then starts a
 * game with it. The colour handler writes the list; the count handler stores its number and runs
 * the colour handler again, so either choice leaves a complete list. Both play buttons end in
 * StartGame, which does not touch the list and relies on it being in place.
 */
#include "menus/select_your_color_screen_script.h"

#include "base/captions.h"
#include "base/settings.h"
#include "menus/main_menu_script.h"

namespace quillory {
namespace {

using enum SeatColor;

// For each colour of the player, the computers' colours in the order in which they are added: the opposite one first.
constexpr PerColor<std::array<SeatColor, 3>> kOpponents{{{
    {Green, Red, Yellow},
    {Yellow, Blue, Green},
    {Blue, Red, Yellow},
    {Red, Blue, Green},
}}};

}  // namespace

void SelectYourColorScreenScript::OnEnable() {
  // The colour goes first: the count handler reads it back from Settings, and value() throws on a
  // key that gives no colour.
  ColorButtonOnTap(Blue, nullptr);
  BotButtonOnTap(1, nullptr);
}

void SelectYourColorScreenScript::OnStart() {
  for (SeatColor color : kSeatColors) {
    OnTap(colorChoices[color].button, [this, color](Node go) { ColorButtonOnTap(color, go); });
  }
  for (int computers = 1; const Choice& choice : botChoices) {
    // Each handler keeps its own copy of the count, 1 to 3, because `computers` is gone once the
    // loop ends.
    OnTap(choice.button, [this, count = computers++](Node go) { BotButtonOnTap(count, go); });
  }
  OnTap(m_PlayButton, &SelectYourColorScreenScript::PlayButtonOnTap);
  OnTap(m_SnakesLaddersButton, &SelectYourColorScreenScript::SnakesLaddersButtonOnTap);
  OnTap(m_CloseButton, &SelectYourColorScreenScript::CloseButtonOnTap);
  ColorButtonOnTap(Blue, colorChoices[Blue].button);

  Localize(lbl_SelectColor, "Select Color");
  Localize(lbl_You, "You");
  Localize(lbl_Com, "Com");
  Localize(lbl_PlaySandS, "Play");
  Localize(lbl_PlayLudo, "Play");
}

void SelectYourColorScreenScript::ColorButtonOnTap(SeatColor color, Node go) {
  if (go) soundManager->PlayTap();
  Settings& settings = Settings::get();
  settings.PlayerNameInAiMode = InfoOf(color).key;
  settings.arrOfPlayers = {InfoOf(color).key};
  // Blue with two computers gives blue, green, red. A count above three would make at() throw.
  for (int i = 0; i < settings.iAiCounrt; ++i) settings.arrOfPlayers.push_back(InfoOf(kOpponents[color].at(i)).key);
  MarkOnly(colorChoices, colorChoices[color]);
}

void SelectYourColorScreenScript::BotButtonOnTap(int computers, Node go) {
  if (go) soundManager->PlayTap();
  Settings::get().iAiCounrt = computers;
  MarkOnly(botChoices, botChoices.at(computers - 1));
  // The list's length follows the count, so it is built anew for the current colour. The null node
  // avoids a second tap sound.
  ColorButtonOnTap(SeatColorOfKey(Settings::get().PlayerNameInAiMode).value(), nullptr);
}

void SelectYourColorScreenScript::SnakesLaddersButtonOnTap() {
  Settings::get().AdvanceSnakesBoard();
  StartGame(Constants::kSnakesScene);
}

void SelectYourColorScreenScript::StartGame(const char* scene) {
  m_LoadingScreen->Show();
  soundManager->PlayTap();
  Settings::isOnLineMode() = false;
  Settings::get().IsAiMode = true;
  StartRoutine(Constants::LoadScene(0, scene));
}

void SelectYourColorScreenScript::CloseButtonOnTap(Node go) {
  if (go) soundManager->PlayTap();
  Hide();
  mainMenuScript->Show();
}

}  // namespace quillory
