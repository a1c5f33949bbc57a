/*
 * Hands out the Android notification manager by its interface, so callers need not know the
 * concrete class.
 */
#include "app/local_notification_service.h"

#include "app/android_local_notification_manager.h"
#include "engine/app.h"

namespace quillory {

ILocalNotificationManager& LocalNotificationService::Instance() { return State<AndroidLocalNotificationManager>(); }

}  // namespace quillory
