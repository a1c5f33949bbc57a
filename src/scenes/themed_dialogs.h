// The device's alerts, progress dialog and share sheet, drawn in the window in the game's theme.
#pragma once

#include "platform/dialogs.h"
#include "scenes/theme.h"

namespace quillory {

class ThemedDialogs final : public Dialogs {
 public:
  void ShowAlert(Alert alert) override;
  void ShowProgress(const std::string& title, const std::string& message) override;
  void HideProgress() override;
  void ShowShareSheet(const std::string& subject, const std::string& text) override;

 private:
  Node alert_;
  Node progress_;
  Node share_sheet_;
};

}  // namespace quillory
