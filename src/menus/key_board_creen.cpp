/*
 * Edits a name directly in the label that shows it, and slides the panel in and out. The letter
 * and space keys go through Append, which keeps the upper limit, and Done checks both limits. Done
 * and close meet in Finish, which answers the caller before the panel leaves.
 */
#include "menus/key_board_creen.h"

#include <fmt/format.h>

#include "engine/text.h"
#include "engine/tween.h"

namespace quillory {
namespace {

// In characters.
constexpr int kShortestName = 3;
constexpr int kLongestName = 12;

constexpr Vec2 kBelowTheScreen{0, -KeyBoardCreen::kHeight};
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.3f;

}  // namespace

std::string KeyBoardCreen::KeyName(int number) { return fmt::format("Button{:02}", number); }

void KeyBoardCreen::OnStart() {
  for (const auto& [row, keys] : {std::pair{m_Row1, 10}, {m_Row2, 9}, {m_Row3, 7}}) {
    for (int number = 1; number <= keys; ++number) {
      // The text is read from the label at the tap, not when the key is bound.
      OnTap(row->Find(KeyName(number)), [this](Node go) { Append(go->GetInChildren<Label>()->text()); });
    }
  }
  OnTap(m_SpaceButton, &KeyBoardCreen::SpaceButtonTap);
  for (const Node& key : {m_CLRButton1, m_CLRButton2}) OnTap(key, &KeyBoardCreen::CLRButtomTap);
  for (const Node& key : {m_DoneButton1, m_DoneButton2}) OnTap(key, &KeyBoardCreen::DoneButtomTap);
  OnTap(m_ClosedButtom, &KeyBoardCreen::ClosedButtomTap);
}

void KeyBoardCreen::ShowKeyBoard(const std::string& avatarName, const std::string& playerName,
                                 Action<std::string> callback) {
  // Starting below the screen makes the panel slide in again at each opening.
  m_KeyBoardContainer->SetPosition(kBelowTheScreen);
  TweenPosition(m_KeyBoardContainer, {}, kSlideInSeconds, Ease::InOut);
  spr_Avatar->SetSprite(avatarName);
  lbl_Playername->SetText(playerName);
  _Callback = std::move(callback);
}

int KeyBoardCreen::NameLength() const { return CharacterCount(lbl_Playername->text()); }

void KeyBoardCreen::Append(const std::string& text) {
  // At 11 characters one more key fits, and at 12 further keys do nothing.
  if (NameLength() < kLongestName) lbl_Playername->SetText(lbl_Playername->text() + text);
}

void KeyBoardCreen::SpaceButtonTap() {
  // Keeps a name from starting with a space.
  if (NameLength() > 0) Append(" ");
}

void KeyBoardCreen::CLRButtomTap() {
  if (NameLength() > 0) lbl_Playername->SetText(FirstCharacters(lbl_Playername->text(), NameLength() - 1));
}

void KeyBoardCreen::DoneButtomTap() {
  // Two characters leave the keyboard open without an answer.
  if (NameLength() >= kShortestName && NameLength() <= kLongestName) Finish(lbl_Playername->text());
}

void KeyBoardCreen::Finish(const std::string& answer) {
  if (_Callback) _Callback(answer);
  StartRoutine(SlideOut());
}

Routine KeyBoardCreen::SlideOut() {
  co_await NextFrame();
  TweenPosition(m_KeyBoardContainer, kBelowTheScreen, kSlideOutSeconds, Ease::InOut);
  // Waits as long as the tween runs, since hiding sooner would cut the slide short.
  co_await Seconds(kSlideOutSeconds);
  Hide();
}

}  // namespace quillory
