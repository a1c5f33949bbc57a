// The game's notifications, sent on one channel of the device's NotificationCenter.
#pragma once

#include "app/local_notification_service.h"
#include "platform/notification_center.h"

namespace quillory {

// Turns notification requests into calls on NotificationCenter and holds one piece of state, the
// intent data of the notification that opened the app. Initialize and the focus and pause calls
// refresh that state through CheckLaunch, and callers read it through NotificationData.
class AndroidLocalNotificationManager final : public ILocalNotificationManager {
 public:
  void Initialize() override;

  int ScheduleNotification(const std::string& title, const std::string& message, int secondsFromNow,
                           const std::string& sIntentData, int repeatIntervalInSeconds, int notificationId) override;
  int ScheduleNotification(const std::string& title, const std::string& message, std::chrono::local_seconds fireTime,
                           const std::string& sIntentData, int repeatIntervalInSeconds, int notificationId) override;
  void CancelNotification(int notificationId, bool isScheduled, bool isDisplayed) override;
  void CancelAllNotifications(bool isScheduled, bool isDisplayed) override;

  void Subscribe() override;
  void UnSubscribe() override;
  void ApplicationFocus(bool hasFocus) override;
  void ApplicationPause(bool pauseStatus) override;

  bool IsNotificationPresent(int notificationId) const override;
  const std::optional<IntentData>& NotificationData() const override { return opened_by_; }
  // Passing std::nullopt forgets the opening.
  void SetNotificationData(std::optional<IntentData> data) override { opened_by_ = std::move(data); }

 private:
  // Returns -1 without permission, the same id if it is already present, or else what Send
  // returns.
  int ScheduleAt(const std::string& title, const std::string& message, std::int64_t utc_millis,
                 const std::string& intent_data, int repeat_seconds, int id);
  void CheckLaunch();

  // Empty until a notification has opened the app or a caller has set it.
  std::optional<IntentData> opened_by_;
};

}  // namespace quillory
