/*
 * Polls the service of data troubles once a frame and turns one untold trouble at a time into a
 * dialog. OnFrame takes a trouble when the moment allows, Show fills the widgets with the wording
 * that WordingOf picks for its cause, and Close drops it. Between Show and Close the trouble is
 * kept in shown_, so that OnFrame can hand it back if the player leaves the menus before
 * answering.
 */
#include "app/data_notice_script.h"

#include <algorithm>
#include <utility>

#include "base/captions.h"
#include "base/constants.h"
#include "base/local_storage.h"
#include "engine/app.h"
#include "engine/input.h"

namespace quillory {

// The texts are literals, so the pointers in the result stay valid after the trouble is gone.
// Title, message and place go through Localize, so changing a text here also changes the term that
// is looked up.
DataNoticeScript::Wording DataNoticeScript::WordingOf(const DataTroubles::Trouble& trouble) {
  constexpr const char* kBroken = "Icon_Info";
  constexpr const char* kDamaged = "Saved game damaged";
  constexpr const char* kKeptHere = "The old file is kept here:";
  constexpr const char* kLeftHere = "The file is left as it is, here:";
  switch (trouble.cause) {
    case DataTroubles::Cause::DamagedProfile:
      return {kBroken, kDamaged,
              "Your saved game could not be read, so the game starts afresh, and your coins start again from the "
              "beginning.",
              kKeptHere};
    case DataTroubles::Cause::PartlyDamaged:
      // The coins key decides the message, whatever other keys are listed: only without it may the
      // text promise that the coins are kept.
      if (std::find(trouble.keys.begin(), trouble.keys.end(), LocalStorageKeys::COINS) != trouble.keys.end()) {
        return {kBroken, kDamaged,
                "Your coins could not be read and start again from the beginning. Everything else in your saved game "
                "is kept.",
                kKeptHere};
      }
      return {kBroken, kDamaged,
              "Part of your saved game could not be read and starts afresh. Your coins and everything else are kept.",
              kKeptHere};
    case DataTroubles::Cause::CannotSave:
      return {"Icon_Download", "Progress cannot be saved",
              "The game cannot save to its data folder, which may be read-only or full. You can play on, but coins "
              "won or lost now will be gone when the game closes.",
              "Data folder:"};
    case DataTroubles::Cause::LeftAlone:
      return {kBroken, "File left alone",
              "A file in the game's data folder is not an ordinary file, is far too large, or cannot be read, so the "
              "game leaves it as it is and goes on without it. Your coins and your saved game are not affected.",
              kLeftHere};
    case DataTroubles::Cause::CannotMakeFolder:
      return {"Icon_Download", "Progress cannot be saved",
              "The game cannot make its data folder, because the folder that should hold it cannot be written to. You "
              "can play on, but coins won or lost now will be gone when the game closes. To keep them, make that "
              "folder writable, or start the game with a folder of your own:\nquillory --data-dir FOLDER",
              "Data folder:"};
    // Shares the return after the switch, which thereby gives a result on every path.
    case DataTroubles::Cause::BrokenSettings: break;
  }
  return {"Icon_Gear", "Settings file has a mistake",
          "The settings file has a mistake, so the game uses its usual settings instead. Your coins and your saved "
          "game are not affected.",
          kLeftHere};
}

void DataNoticeScript::OnStart() {
  OnTap(m_OkButton, &DataNoticeScript::Close);
  // Going back closes the notice just as the button does.
  m_Notice->Get<KeyShield>()->onBack = Bind(&DataNoticeScript::Close);
  Localize(lbl_Ok, "Ok");
}

void DataNoticeScript::OnFrame() {
  DataTroubles* troubles = App::Current().TryService<DataTroubles>();
  if (!troubles) return;
  // A link can lead on into a game while the notice is up; it waits there for the menus again.
  if (shown_ && !IsInMenus()) {
    // The exchange empties shown_ in the same step, so the trouble is put back once and not again
    // on the next frame.
    troubles->PutBack(*std::exchange(shown_, std::nullopt));
    m_Notice->Hide();
  }
  // While one notice is up, further troubles stay in the service; a frame after Close can bring
  // the next.
  if (!troubles->HasUntold() || m_Notice->IsActive() || !MayInterrupt()) return;
  Show(*troubles->TakeUntold());
}

bool DataNoticeScript::IsInMenus() {
  const std::string& scene = App::Current().scene()->name();
  return scene == Constants::kSplashScene || scene == Constants::kMainMenuScene;
}

// In the menus, not while the player is choosing a language, so that a new player reads it in the one chosen, and not
// over an alert that waits for an answer.
bool DataNoticeScript::MayInterrupt() const {
  const App& app = App::Current();
  return IsInMenus() && !app.Find("LanguageScreen") && !app.Find("Alert");
}

void DataNoticeScript::Show(DataTroubles::Trouble trouble) {
  const Wording wording = WordingOf(trouble);
  spr_Icon->SetSprite(wording.icon);
  Localize(lbl_Title, wording.title);
  Localize(lbl_Message, wording.message);
  Localize(lbl_Place, wording.place);
  lbl_Path->SetText(trouble.file.string());
  // Moved last, since the path above is still read from the trouble.
  shown_ = std::move(trouble);
  m_Notice->Show();
}

void DataNoticeScript::Close() {
  // With shown_ empty, OnFrame has nothing to put back, so an answered notice does not return when
  // the player leaves the menus.
  shown_.reset();
  m_Notice->Hide();
}

}  // namespace quillory
