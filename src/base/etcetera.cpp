/*
 * Passes alerts and the progress dialog on to the Dialogs service, and keeps in one shared
 * State<Etcetera> the awaited answer and whether the progress dialog is up. An alert with an
 * answer stores it first and gives the service a static handler, which looks the answer up again
 * when a button is pressed. The timed progress dialog shows, waits, and then consults the flag
 * that HideProgressDialog clears.
 */
#include "base/etcetera.h"

#include <fmt/core.h>

#include "base/util.h"
#include "engine/app.h"
#include "platform/dialogs.h"
#include "platform/installation.h"
#include "platform/system.h"

namespace quillory {
namespace {

constexpr const char* kOk = "Ok";

}  // namespace

void Etcetera::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton) {
  Service<Dialogs>().ShowAlert({title, message, positiveButton});
}

void Etcetera::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                         const std::string& negativeButton, Component& owner, Answer callback) {
  // Stored before the dialog is shown, so that even an immediate press finds it. An empty callback
  // is stored as null and not bound, because the handler tests the slot before it calls.
  State<Etcetera>()._AlertButtonClickedEventCallback = callback ? Answer(owner.Bind(std::move(callback))) : nullptr;
  Service<Dialogs>().ShowAlert({title, message, positiveButton, negativeButton, HandleEtceteraAlertButtonClickedEvent});
}

void Etcetera::ShowOkAlert(const std::string& title, const std::string& message, Component& owner, Action<> on_ok) {
  ShowAlert(title, message, kOk, "", owner, [on_ok = std::move(on_ok)](const std::string& button) {
    if (button == kOk) on_ok();
  });
}

void Etcetera::HandleEtceteraAlertButtonClickedEvent(const std::string& obj) {
  Util::Log("[Etcetera] Alert Button Clicked - " + obj);
  // A copy, since the answer may raise the next alert.
  if (const Answer callback = State<Etcetera>()._AlertButtonClickedEventCallback) callback(obj);
}

void Etcetera::ShowProgressDialog(const std::string& title, const std::string& message) {
  State<Etcetera>()._ProgressDialogVisible = true;
  Service<Dialogs>().ShowProgress(title, message);
}

// Title, message and callback are taken by value, since the routine goes on after the caller's own
// strings may be gone.
Routine Etcetera::ShowProgressDialog(std::string title, std::string message, int timeoutInSeconds,
                                     Action<> timeoutCallback) {
  ShowProgressDialog(title, message);
  co_await Seconds(static_cast<float>(timeoutInSeconds));
  if (!State<Etcetera>()._ProgressDialogVisible) co_return;
  // Hidden before the callback runs, so that a dialog which the callback shows stays up.
  HideProgressDialog();
  if (timeoutCallback) timeoutCallback();
}

void Etcetera::HideProgressDialog() {
  State<Etcetera>()._ProgressDialogVisible = false;
  Service<Dialogs>().HideProgress();
}

std::string Etcetera::SendSupportRequest() {
  const System& system = Service<System>();
  return fmt::format("Support Request\nVersion: {}\nDevice: {}\nDevice id: {}\n", AppVersion(), system.DeviceModel(),
                     system.DeviceId());
}

}  // namespace quillory
