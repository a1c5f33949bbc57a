/*
 * Loads the reminder texts from JSON at the start and gives each one a morning of its own,
 * beginning with the next. The start and each return of focus cancel what is scheduled and plan
 * anew, so the days run on from the last visit. Pause, focus and subscription are passed on to the
 * notifier.
 */
#include "app/local_notification_mannager.h"

#include <nlohmann/json.hpp>

#include "app/local_notification_service.h"
#include "base/json.h"
#include "base/util.h"
#include "platform/local_time.h"
#include "platform/notification_center.h"

namespace quillory {
namespace {

constexpr const char* kTitle = "Quillory 🎲";
constexpr std::chrono::hours kTimeOfDay{8};

ILocalNotificationManager& Notifier() { return LocalNotificationService::Instance(); }

}  // namespace

// Both keys are required: a record without one throws, and LoadTexts catches that and leaves the
// list as it was.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationData, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notifications, notifications)

void LocalNotificationMannager::OnWake() {
  // A second copy leaves the first one published and does not set up the notifier again.
  if (Instance()) return;
  Publish(this);
  node()->KeepAcrossScenes();
  Notifier().Initialize();
  NotificationCenter& center = Service<NotificationCenter>();
  if (!center.HasPermission(LocalNotificationService::kPermission)) {
    center.RequestPermission(LocalNotificationService::kPermission);
  }
}

void LocalNotificationMannager::OnStart() {
  LoadTexts();
  ScheduleReminders();
}

void LocalNotificationMannager::OnEnable() { Notifier().Subscribe(); }

void LocalNotificationMannager::OnDisable() { Notifier().UnSubscribe(); }

void LocalNotificationMannager::OnPause(bool paused) { Notifier().ApplicationPause(paused); }

void LocalNotificationMannager::OnFocus(bool focused) {
  Notifier().ApplicationFocus(focused);
  if (focused) ScheduleReminders();
}

void LocalNotificationMannager::LoadTexts() {
  if (!jsonFile) return LogError("Ludo_Notification.json not found!");
  try {
    notifications = Json::parse(*jsonFile).get<Notifications>().notifications;
  } catch (const Json::exception& error) {
    LogError(std::string("Ludo_Notification.json is malformed: ") + error.what());
  }
}

// Days are counted on the local calendar, so the hour holds across a daylight-saving change.
void LocalNotificationMannager::ScheduleReminders() {
  using std::chrono::days;
  // Reminders are scheduled without ids of their own, so the old ones are cleared first, or each
  // visit would add another set.
  Notifier().CancelAllNotifications(/*isScheduled=*/true, /*isDisplayed=*/true);
  notifications = Util::Shuffle(notifications);

  const std::chrono::local_seconds now = LocalNow(App::Current().clock());
  std::chrono::local_seconds morning = floor<days>(now) + kTimeOfDay;
  // Opened at 7:30, the first reminder is due today at 8:00; at 8:00 sharp or later it is due
  // tomorrow.
  if (morning <= now) morning += days(1);
  for (const NotificationData& reminder : notifications) {
    Notifier().ScheduleNotification(kTitle, reminder.text, morning, /*sIntentData=*/"", /*repeatIntervalInSeconds=*/0,
                                    /*notificationId=*/-1);
    morning += days(1);
  }
}

}  // namespace quillory
