/*
 * Translates the header and message terms that the subclass gave the constructor, and shows them
 * on start. The button pays the own seat before leaving the room, in online mode only, then loads
 * the main menu.
 */
#include "online/leaving_notice.h"

#include "base/script_localization.h"
#include "base/settings.h"
#include "online/leaving.h"
#include "online/network.h"

namespace quillory {

void LeavingNotice::OnStart() {
  OnTap(m_OkButton, &LeavingNotice::OkButtonOnTap);
  lbl_Header->SetText(ScriptLocalization::Get(header_term_));
  lblMsg->SetText(ScriptLocalization::Get(message_term_));
  lblOk->SetText(ScriptLocalization::Get("Ok"));
}

void LeavingNotice::OkButtonOnTap() {
  if (Settings::isOnLineMode()) {
    SettleOwnSeat();
    Network::get().LeaveRoom();
  }
  soundManager->PlayTap();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

}  // namespace quillory
