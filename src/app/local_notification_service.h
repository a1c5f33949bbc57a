// The game's way to the device's notifications.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quillory {

class ILocalNotificationManager;

class LocalNotificationService {
 public:
  static constexpr bool IsShowInForeground = false;
  static constexpr const char* DEFAULT_CHANNEL_ID = "default_channel";
  static constexpr const char* DEFAULT_CHANNEL_NAME = "default_name";
  static constexpr const char* DEFAULT_CHANNEL_DESCRIPTION = "generic_notification";
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

  struct NotificationsIntentData {
    std::string sIntentData;
    int iNotificationId = 0;
  };

  static ILocalNotificationManager& Instance();
};

class ILocalNotificationManager {
 public:
  using IntentData = LocalNotificationService::NotificationsIntentData;

  virtual ~ILocalNotificationManager() = default;

  virtual void Initialize() = 0;

  // These return the notification's id, or -1 without the player's permission. A positive id is used as it is, and
  // nothing is sent while a notification has it; otherwise the device chooses one.
  virtual int ScheduleNotification(const std::string& title, const std::string& message, int secondsFromNow,
                                   const std::string& sIntentData, int repeatIntervalInSeconds, int notificationId) = 0;
  virtual int ScheduleNotification(const std::string& title, const std::string& message,
                                   std::chrono::local_seconds fireTime, const std::string& sIntentData,
                                   int repeatIntervalInSeconds, int notificationId) = 0;
  virtual void CancelNotification(int notificationId, bool isScheduled, bool isDisplayed) = 0;
  virtual void CancelAllNotifications(bool isScheduled, bool isDisplayed) = 0;

  virtual void Subscribe() = 0;
  virtual void UnSubscribe() = 0;
  virtual void ApplicationFocus(bool hasFocus) = 0;
  virtual void ApplicationPause(bool pauseStatus) = 0;

  virtual bool IsNotificationPresent(int notificationId) const = 0;
  // Of the notification that last opened the app.
  virtual const std::optional<IntentData>& NotificationData() const = 0;
  virtual void SetNotificationData(std::optional<IntentData> data) = 0;
};

}  // namespace quillory
