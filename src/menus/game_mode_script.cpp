/*
 * Keeps a set of ticked rows that matches the chosen number of players and hands it to the next
 * scene through Settings. CountButtonOnTap sets the number and ticks the first rows, and later
 * taps only swap which rows are ticked. StartGame reads the rows at the end, so names and ticks
 * live in the widgets until then.
 */
#include "menus/game_mode_script.h"

#include "base/captions.h"
#include "base/settings.h"
#include "base/util_lists.h"
#include "engine/widgets/tap_area.h"
#include "menus/key_board_creen.h"
#include "menus/main_menu_script.h"

namespace quillory {

void UserSelectScript::SetCheckBox(bool bValue) {
  m_CheckBoxOn->SetActive(bValue);
  bStats = bValue;
}

void GameModeScript::OnStart() {
  // Two to four players map to the indices 0 to 2.
  for (int players = kFewestPlayers; players <= kMostPlayers; ++players) {
    OnTap(countChoices[players - kFewestPlayers].button, [this, players] { CountButtonOnTap(players); });
    Localize(countLabels[players - kFewestPlayers], std::to_string(players) + " Player");
  }
  OnTap(PlayerBgButton1, &GameModeScript::PlayerBgButton1OnTap);
  OnTap(PlayerBgButton2, &GameModeScript::PlayerBgButton2OnTap);
  OnTap(m_PlayButton, &GameModeScript::PlayButtonOnTap);
  OnTap(m_SnakesLaddersButton, &GameModeScript::SnakesLaddersButtonOnTap);
  OnTap(m_BackButton, &GameModeScript::BackButtonOnTap);
  for (const auto& row : arrUserSelect) {
    OnTap(row->CheckBox, &GameModeScript::CheckBoxTap);
    OnTap(row->editButton, &GameModeScript::EditButtonOnTap);
    row->lbl_Name->SetText(Settings::get().PlayerNameOf(row->color()));
  }
  // Runs the same code as a tap on the button for two players, tap sound included.
  DefaultSelection();

  Localize(lblPlaySandS, "Play");
  Localize(lblPlayLudo, "Play");
  Localize(lbl_Players, "Players");
}

void GameModeScript::CountButtonOnTap(int players) {
  constexpr float kUnpickedScale = 0.95f;
  soundManager->PlayTap();
  iMin = iMax = players;
  TickRows(0, players);

  const bool by_pairs = players == kFewestPlayers;
  PlayerBgButton1->SetActive(by_pairs);
  PlayerBgButton2->SetActive(by_pairs);
  // With two players the rows are chosen by the pair buttons alone, so the single check boxes take
  // no taps.
  for (const auto& row : arrUserSelect) row->CheckBox->Get<TapArea>()->enabled = !by_pairs;

  MarkOnly(countChoices, countChoices[players - kFewestPlayers]);
  // Reads the marks that MarkOnly has just set, so it must come after it.
  for (const Choice& choice : countChoices) choice.button->SetScale(choice.mark->IsActive() ? 1 : kUnpickedScale);
}

void GameModeScript::PickPair(int first_row) {
  soundManager->PlayTap();
  TickRows(first_row, kFewestPlayers);
}

void GameModeScript::TickRows(int first_row, int count) {
  // PickPair(2) asks for two rows from row 2, so rows 2 and 3 are ticked and rows 0 and 1 are
  // cleared.
  for (int row = 0; row < kMostPlayers; ++row) {
    arrUserSelect[row]->SetCheckBox(row >= first_row && row < first_row + count);
  }
}

// A tap that would leave too few or too many ticks also flips the first row that is the other way.
void GameModeScript::CheckBoxTap(Node go) {
  // With four players each row has to stay ticked.
  if (iMin == kMostPlayers) return;
  soundManager->PlayTap();
  const Ref<UserSelectScript> tapped = go->GetInParents<UserSelectScript>();
  const bool was_ticked = tapped->bStats;
  const int ticks = Util::Count(arrUserSelect, [](const auto& row) { return row->bStats; });
  // With three players and rows 0 to 2 ticked, a tap on row 3 clears row 0 and leaves 1, 2 and 3.
  // A tap on row 1 instead ticks row 3 and leaves 0, 2 and 3. The tapped row is flipped last, so
  // the search can't pick it.
  if (was_ticked ? ticks <= iMin : ticks >= iMax) {
    Util::FirstOrDefault(arrUserSelect, [&](const auto& row) {
      return row->bStats != was_ticked;
    })->SetCheckBox(was_ticked);
  }
  tapped->SetCheckBox(!was_ticked);
}

void GameModeScript::EditButtonOnTap(Node go) {
  const Ref<UserSelectScript> row = go->GetInParents<UserSelectScript>();
  lbl_EditPlayernameGbject = row->lbl_Name;
  keyBoardCreen->Show();
  keyBoardCreen->ShowKeyBoard(InfoOf(row->color()).BadgeSprite(), row->lbl_Name->text(),
                              Bind(&GameModeScript::NameEditCallBack));
}

void GameModeScript::NameEditCallBack(const std::string& newName) {
  // An empty answer means that the keyboard was closed without a name, so the old one stays.
  if (!newName.empty()) lbl_EditPlayernameGbject->SetText(newName);
}

void GameModeScript::SnakesLaddersButtonOnTap() {
  Settings::get().AdvanceSnakesBoard();
  StartGame(Constants::kSnakesScene);
}

void GameModeScript::StartGame(const char* scene) {
  Settings& settings = Settings::get();
  m_LoadingScreen->Show();
  settings.IsAiMode = false;
  soundManager->PlayTap();
  settings.arrOfPlayers.clear();
  settings.arrOfPlayerName.clear();
  // The two lists grow together, so the same index gives a player's colour key and name. Names and
  // avatars are saved for unticked rows too.
  for (const auto& row : arrUserSelect) {
    const std::string& player = row->lbl_Name->text();
    if (row->bStats) {
      settings.arrOfPlayers.push_back(row->name());
      settings.arrOfPlayerName.push_back(player);
    }
    settings.SetPlayerNameOf(row->color(), player);
    settings.SetTextureId(player, row->avatarIndex);
  }
  StartRoutine(Constants::LoadScene(0, scene));
}

void GameModeScript::BackButtonOnTap() {
  soundManager->PlayTap();
  mainMenuScript->Show();
  Hide();
}

}  // namespace quillory
