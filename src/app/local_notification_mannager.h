// Keeps one reminder a morning scheduled for the days ahead, in a new order whenever the app is opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"

namespace quillory {

struct NotificationData {
  std::string text;
};

struct Notifications {
  std::vector<NotificationData> notifications;
};

class LocalNotificationMannager : public Component, public Published<LocalNotificationMannager> {
 public:
  // The text of the asset, a Notifications record as JSON.
  std::optional<std::string> jsonFile;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  void LoadTexts();
  void ScheduleReminders();

  std::vector<NotificationData> notifications;
};

}  // namespace quillory
