#include "online/leaving.h"

#include "base/constants.h"
#include "base/etcetera.h"
#include "base/settings.h"
#include "online/hero_script.h"
#include "online/network.h"

namespace quillory {

void SettleOwnSeat() {
  for (const Ref<HeroScript>& hero : App::Current().scene()->GetAllInChildren<HeroScript>()) {
    if (hero->isMine && hero->Seat()) hero->Seat()->SettleLeaving();
  }
}

void LeaveForMainMenu() {
  SettleOwnSeat();
  Network::get().LeaveRoom();
  App::Current().LoadScene(Constants::kMainMenuScene);
}

void AlertDisconnection(Component& owner) {
  Settings::isDisconnet() = true;
  // Nothing is paid yet: a result screen that is on its way pays by its own count, and the seat pays as its scene
  // ends if the player closes the game without answering.
  Etcetera::ShowOkAlert(kDisconnectedTitle, kDisconnectedMessage, owner, LeaveForMainMenu);
}

}  // namespace quillory
