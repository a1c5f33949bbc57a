#include "online/online_session.h"

#include "base/settings.h"
#include "engine/input.h"
#include "engine/widgets/tap_area.h"

namespace quillory {

void OnlineSessionStart(Component& caller, const Node& button) {
  // An invite can arrive over the Pipquest screen, whose flags have no place in a match.
  Settings::get().ClearGameModes();
  Settings::isOnLineMode() = true;
  Settings::isDisconnet() = false;
  Settings::PlayerIndex() = 0;
  Settings::isUpdatePhotonPlayerList() = false;
  Settings::dicPhotonPlayers().clear();
  if (button) button->Get<TapArea>()->enabled = false;
  caller.node()->Add<KeyShield>();  // The back key would hide the caller and so end the load.
  caller.StartRoutine(Constants::LoadScene(0, Constants::kLudoScene));
}

}  // namespace quillory
