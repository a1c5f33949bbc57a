// The dialogs that lie over everything else and stay through a change of scene.
#pragma once

#include <string>

#include "engine/component.h"

namespace quillory {

class Dialogs {
 public:
  struct Alert {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string negativeButton;  // "" for none.
    // Gets the text of the pressed button; may be unset.
    Action<const std::string&> onPressed;
  };

  virtual ~Dialogs() = default;

  // In place of an alert that is still open. The back key presses the negative button, and closes an alert that has
  // none without an answer.
  virtual void ShowAlert(Alert alert) = 0;
  virtual void ShowProgress(const std::string& title, const std::string& message) = 0;
  virtual void HideProgress() = 0;
  // Offers a text to pass on to others.
  virtual void ShowShareSheet(const std::string& subject, const std::string& text) = 0;
};

}  // namespace quillory
