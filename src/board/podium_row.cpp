/*
 * Shows players by name in a list of rows. Fill hands out names and statuses, SetValues finds the
 * badge from the name through the settings, and a tap on the remove button sends the name shown to
 * `_CallBack`.
 */
#include "board/podium_row.h"

#include "base/settings.h"

namespace quillory {
namespace {

std::optional<SeatColor> BadgeColorOf(const std::string& name) {
  const Settings& settings = Settings::get();
  // The first key belongs to "You" and the second to whoever else is named. at() throws if the
  // list is shorter.
  if (settings.IsAiMode) return SeatColorOfKey(settings.arrOfPlayers.at(name == "You" ? 0 : 1));
  for (SeatColor color : {SeatColor::Red, SeatColor::Green, SeatColor::Yellow, SeatColor::Blue}) {
    if (settings.PlayerNameOf(color) == name) return color;
  }
  // SetValues then leaves the avatar as it is.
  return std::nullopt;
}

}  // namespace

void PodiumRow::OnStart() {
  if (!m_RemoveButton) return;
  OnTap(m_RemoveButton, &PodiumRow::RemoveButtonOnTap);
  if (Settings::isOnLineMode()) m_RemoveButton->Hide();
}

void PodiumRow::RemoveButtonOnTap() {
  if (_CallBack) _CallBack(std::string(lbl_Name->text()));
}

void PodiumRow::SetValues(const std::string& name, const std::string& status) {
  lbl_Name->SetText(name);
  if (lbl_Status) lbl_Status->SetText(status);
  if (const auto color = BadgeColorOf(name)) sprAvatar->SetSprite(InfoOf(*color).BadgeSprite());
  if (m_RemoveButton) m_RemoveButton->SetActive(isShowCloseButton);
}

void PodiumRow::Fill(const std::vector<Ref<PodiumRow>>& rows, const std::vector<std::string>& names) {
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetActive(i < names.size());
    // Three names read Winner, Winner, Looser, while a single name is a Winner. Names beyond the
    // last row are not shown.
    if (i < names.size()) rows[i]->SetValues(names[i], i > 0 && i + 1 == names.size() ? "Looser" : "Winner");
  }
}

}  // namespace quillory
