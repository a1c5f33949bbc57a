/*
 * Fills in the notice's texts on start. Its button settles the own seat and leaves the room, in
 * online mode only, then loads the main menu; the seat is settled first, while still in the room.
 */
#include "online/disconnected_script.h"

#include "base/script_localization.h"
#include "base/settings.h"
#include "online/leaving.h"
#include "online/network.h"

namespace quillory {

void DisconnectedScript::OnStart() {
  OnTap(m_OkButton, &DisconnectedScript::OkButtonOnTap);
  lblAlert->SetText(ScriptLocalization::Get("Alert"));
  lblMsg->SetText(ScriptLocalization::Get("Disconnet from server"));
  lblOk->SetText(ScriptLocalization::Get("Ok"));
}

void DisconnectedScript::OkButtonOnTap() {
  if (Settings::isOnLineMode()) {
    SettleOwnSeat();
    Network::get().LeaveRoom();
  }
  soundManager->PlayTap();
  StartRoutine(Constants::LoadScene(0, Constants::kMainMenuScene));
}

}  // namespace quillory
