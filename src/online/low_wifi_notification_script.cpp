#include "online/low_wifi_notification_script.h"

#include "online/leaving.h"
#include "online/network.h"

namespace quillory {
namespace {

constexpr std::int64_t kFairPingMs = 150;
constexpr std::int64_t kPoorPingMs = 700;
constexpr float kCheckSeconds = 1;
constexpr float kExitSeconds = 3;

}  // namespace

Color LowWifiNotificationScript::ColorFor(std::int64_t ping_ms) {
  if (ping_ms < kFairPingMs) return {0, 1, 0};
  if (ping_ms < kPoorPingMs) return {1, std::min(static_cast<float>(ping_ms - 100) / 400, 1.f), 0};
  return {1, 0, 0};
}

void LowWifiNotificationScript::OnStart() {
  lbl_Count->SetText("");
  InvokeRepeating("UpdateWifiPing", kCheckSeconds, kCheckSeconds, &LowWifiNotificationScript::UpdateWifiPing);
}

void LowWifiNotificationScript::UpdateWifiPing() {
  // Back in the lobby, the device has left the room on purpose, as the result screen does: no match is left to watch
  // over, and the server may let go of the connection.
  if (Network::get().State() == net::ClientState::InLobby) return CancelInvoke("UpdateWifiPing");
  const std::int64_t ping_ms = Network::get().Ping().count();
  spr_LowWifiNotification->SetColor(ColorFor(ping_ms));
  lbl_Count->SetText("");
  if (ping_ms < kPoorPingMs) {
    iCount = kPoorSecondsAllowed;
  } else if (iCount > 0) {
    lbl_Count->SetText(std::to_string(iCount--));
  } else {
    CancelInvoke("UpdateWifiPing");
    Invoke("GoToMainMenu", kExitSeconds, &LowWifiNotificationScript::GoToMainMenu);
    AlertDisconnection(*this);
  }
}

void LowWifiNotificationScript::GoToMainMenu() { LeaveForMainMenu(); }

}  // namespace quillory
