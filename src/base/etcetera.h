// Alerts and the progress dialog.
#pragma once

#include <string>

#include "engine/component.h"

namespace quillory {

class Etcetera {
 public:
  using Answer = Action<const std::string&>;

  // Nothing is reported back.
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton);
  // `callback` gets the text of the pressed button, unless `owner` is gone by then or a later alert has taken this
  // one's place. An empty `negativeButton` is left out.
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        const std::string& negativeButton, Component& owner, Answer callback);
  // The usual case of that: one button "Ok", which runs `on_ok`. The alerts that use it are worded in English in every
  // language, and so is their button.
  static void ShowOkAlert(const std::string& title, const std::string& message, Component& owner, Action<> on_ok);
  static void HandleEtceteraAlertButtonClickedEvent(const std::string& obj);

  static void ShowProgressDialog(const std::string& title, const std::string& message);
  // Hides the dialog and calls back if it is still up after the time-out.
  static Routine ShowProgressDialog(std::string title, std::string message, int timeoutInSeconds,
                                    Action<> timeoutCallback);
  static void HideProgressDialog();

  // The facts about the device that a support request would carry.
  static std::string SendSupportRequest();

 private:
  Answer _AlertButtonClickedEventCallback;
  bool _ProgressDialogVisible = false;
};

}  // namespace quillory
