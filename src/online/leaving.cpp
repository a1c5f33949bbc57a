#include "online/leaving.h"

#include "base/constants.h"
#include "base/etcetera.h"
#include "base/settings.h"
#include "online/hero_script.h"
#include "online/network.h"

namespace quillory {
namespace {

void ForOwnSeat(void (OnlineSeat::*settle)()) {
  for (const Ref<HeroScript>& hero : App::Current().scene()->GetAllInChildren<HeroScript>()) {
    if (hero->isMine && hero->Seat()) (hero->Seat()->*settle)();
  }
}

}  // namespace

void SettleOwnSeat() { ForOwnSeat(&OnlineSeat::SettleLeaving); }

void LeaveForMainMenu() {
  SettleOwnSeat();
  Network::get().LeaveRoom();
  App::Current().LoadScene(Constants::kMainMenuScene);
}

void AlertDisconnection(Component& owner) {
  Settings::isDisconnet() = true;
  // Not at once: a result screen that is on its way pays by its own count. The seat still pays if the player closes
  // the game without answering.
  ForOwnSeat(&OnlineSeat::SettleOnTheWayOut);
  Etcetera::ShowOkAlert("Disconnected", "Disconnected from Server!", owner, LeaveForMainMenu);
}

}  // namespace quillory
