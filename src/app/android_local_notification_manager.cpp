/*
 * Puts the game's notifications into the device's NotificationCenter and keeps the data of the one
 * that opened the app. Both ScheduleNotification overloads turn their time into UTC milliseconds
 * and meet in ScheduleAt, which decides whether anything is sent. Initialize registers the channel
 * that ScheduleAt names, so it comes before scheduling. CheckLaunch runs there and again whenever
 * the app regains focus or resumes.
 */
#include "app/android_local_notification_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/clock.h"
#include "platform/local_time.h"

namespace quillory {
namespace {

using Status = NotificationCenter::Status;

constexpr int kDefaultImportance = 3;
// From Android 13, API level 33, an app needs the user's permission to post notifications.
constexpr int kLastVersionWithoutPermission = 32;
constexpr std::chrono::seconds kLeadTime{3};

NotificationCenter& Center() { return Service<NotificationCenter>(); }

void Note(const std::string& line) { LogInfo("<LN> " + line); }

// An unknown system version counts as 0, so it passes without a permission check.
bool MayNotify() {
  return Center().SystemVersion().value_or(0) <= kLastVersionWithoutPermission ||
         Center().HasPermission(LocalNotificationService::kPermission);
}

}  // namespace

void AndroidLocalNotificationManager::Initialize() {
  Note("Initialize");
  Center().RegisterChannel({LocalNotificationService::DEFAULT_CHANNEL_ID,
                            LocalNotificationService::DEFAULT_CHANNEL_NAME,
                            LocalNotificationService::DEFAULT_CHANNEL_DESCRIPTION, kDefaultImportance});
  CheckLaunch();
}

void AndroidLocalNotificationManager::CheckLaunch() {
  const std::optional<Notification> opener = Center().OpeningNotification();
  // Data kept from an earlier opening is left as it was.
  if (!opener) return Note("Not opened by a notification");
  Note("Opened by notification " + std::to_string(opener->id));
  SetNotificationData(IntentData{opener->intentData, opener->id});
  // Both states are cancelled, because ScheduleAt sends nothing for a positive id that still has
  // either.
  CancelNotification(opener->id, /*isScheduled=*/true, /*isDisplayed=*/true);
}

int AndroidLocalNotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                                          int secondsFromNow, const std::string& sIntentData,
                                                          int repeatIntervalInSeconds, int notificationId) {
  // The lead time is added to relative delays alone: 60 seconds become 63,000 milliseconds from
  // now, and 0 become 3,000.
  const std::chrono::milliseconds delay = std::chrono::seconds(secondsFromNow) + kLeadTime;
  return ScheduleAt(title, message, App::Current().clock().UtcMillis() + delay.count(), sIntentData,
                    repeatIntervalInSeconds, notificationId);
}

int AndroidLocalNotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                                          std::chrono::local_seconds fireTime,
                                                          const std::string& sIntentData, int repeatIntervalInSeconds,
                                                          int notificationId) {
  return ScheduleAt(title, message, ToUtcMillis(fireTime, App::Current().clock()), sIntentData, repeatIntervalInSeconds,
                    notificationId);
}

int AndroidLocalNotificationManager::ScheduleAt(const std::string& title, const std::string& message,
                                                std::int64_t utc_millis, const std::string& intent_data,
                                                int repeat_seconds, int id) {
  // Without permission nothing is sent, and -1 tells the caller so.
  if (!MayNotify()) return -1;
  // A positive id that is already scheduled or delivered is returned as it is, and the new title,
  // time and data are dropped; cancel it first to change it. An id of 0 or less skips this check.
  if (id > 0 && IsNotificationPresent(id)) return id;
  return Center().Send({.id = id,
                        .channel = LocalNotificationService::DEFAULT_CHANNEL_ID,
                        .title = title,
                        .text = message,
                        .smallIcon = "icon_small",
                        .largeIcon = "icon_big",
                        .fireUtcMillis = utc_millis,
                        .repeatSeconds = std::max(repeat_seconds, 0),
                        .intentData = intent_data,
                        .showsInForeground = LocalNotificationService::IsShowInForeground});
}

void AndroidLocalNotificationManager::CancelNotification(int notificationId, bool isScheduled, bool isDisplayed) {
  if (isScheduled) Center().Cancel(notificationId, Status::Scheduled);
  if (isDisplayed) Center().Cancel(notificationId, Status::Delivered);
}

void AndroidLocalNotificationManager::CancelAllNotifications(bool isScheduled, bool isDisplayed) {
  if (isScheduled) Center().CancelAll(Status::Scheduled);
  if (isDisplayed) Center().CancelAll(Status::Delivered);
}

void AndroidLocalNotificationManager::Subscribe() { Note("Subscribe"); }

void AndroidLocalNotificationManager::UnSubscribe() { Note("UnSubscribe"); }

void AndroidLocalNotificationManager::ApplicationFocus(bool hasFocus) {
  if (hasFocus) CheckLaunch();
}

// The flag is true on pausing, so the check runs on resuming. A return to the app may also bring a
// focus call, and CheckLaunch then runs twice.
void AndroidLocalNotificationManager::ApplicationPause(bool pauseStatus) {
  if (!pauseStatus) CheckLaunch();
}

bool AndroidLocalNotificationManager::IsNotificationPresent(int notificationId) const {
  return Center().StatusOf(notificationId) != Status::Unknown;
}

}  // namespace quillory
