#include <gmock/gmock.h>

#include <set>

#include "app/local_notification_mannager.h"
#include "app/local_notification_service.h"
#include "platform/desktop/file_notification_center.h"
#include "scenes/launch.h"
#include "sim/device.h"

namespace quillory {
namespace {

using namespace std::chrono;

std::int64_t Utc(year_month_day day, minutes time) { return (sys_days(day) + time).time_since_epoch() / 1ms; }

// As the data folder has it.
std::vector<Notification> Schedule(sim::Device& device) {
  // A second center is built on the same folder after a frame, so the tests see what was written
  // there, not what the app holds in memory.
  device.Frame();
  const FileNotificationCenter stored(device.folder(), device.clock());
  std::vector<Notification> schedule;
  for (const auto& [id, notification] : stored.schedule()) schedule.push_back(notification);
  return schedule;
}

std::vector<std::string> Texts(sim::Device& device) {
  std::vector<std::string> texts;
  for (const Notification& notification : Schedule(device)) texts.push_back(notification.text);
  return texts;
}

TEST(Reminders, TheyComeAtEightOnTheLocalCalendarAcrossADaylightSavingChange) {
  // Berlin is one hour ahead of UTC until the night of 30 March 2025, and two from then on.
  const std::int64_t mornings[] = {Utc(2025y / 3 / 28, 7h), Utc(2025y / 3 / 29, 7h), Utc(2025y / 3 / 30, 6h),
                                   Utc(2025y / 3 / 31, 6h)};
  // The openings are 1 ms before eight, which still gets that day's reminder, eight sharp, which
  // starts with the next day, and 23:00 UTC. The last is already midnight of 29 March in Berlin,
  // so the first reminder is mornings[1], eight hours later.
  for (const auto& [opened, first] : {std::pair{mornings[0] - 1, 0}, {mornings[0], 1}, {Utc(2025y / 3 / 28, 23h), 1}}) {
    sim::Device device({.scene = ""});
    device.clock().SetTimeZone("Europe/Berlin");
    device.clock().SetUtcMillis(opened);
    device.app().DefineScene("Bare", AddLaunch);
    device.app().LoadScene("Bare");
    device.Frame(0);
    const std::vector<Notification> schedule = Schedule(device);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(schedule.at(i).fireUtcMillis, mornings[first + i]) << opened;
  }
}

TEST(Reminders, EveryOpeningLeavesOneOfEachInANewOrder) {
  sim::Device device;
  const std::vector<std::string> first = Texts(device);
  // With a single text no other order would be possible, and the comparison after the return could
  // not hold.
  EXPECT_GT(first.size(), 1u);
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size());

  device.app().SetInBackground(true);
  device.clock().Advance(seconds(days(3)).count());
  device.app().SetInBackground(false);
  EXPECT_NE(Texts(device), first);
  // The same texts, each still once: a new opening replaces what the last one scheduled instead of
  // adding to it.
  EXPECT_THAT(Texts(device), testing::UnorderedElementsAreArray(first));
  device.Restart();
  EXPECT_THAT(Texts(device), testing::UnorderedElementsAreArray(first));
}

TEST(Reminders, WithoutTextsEverythingIsCancelled) {
  sim::Device device({.scene = ""});
  // Something must be scheduled beforehand, or the empty schedule at the end would not show that
  // anything was cancelled.
  LocalNotificationService::Instance().ScheduleNotification("", "old", 60, "", 0, -1);
  device.OpenScene([](const Node& scene) { scene->AddChild("Reminders")->Add<LocalNotificationMannager>(); });
  EXPECT_TRUE(device.HasLogged("Ludo_Notification.json not found!"));
  EXPECT_TRUE(Schedule(device).empty());
}

TEST(Notifications, AnIdIsSentOnceAndCancelledByItsStatus) {
  sim::Device device({.scene = ""});
  ILocalNotificationManager& service = LocalNotificationService::Instance();
  EXPECT_EQ(service.ScheduleNotification("", "first", 60, "", 0, 7), 7);
  // A taken id is still returned, but the second text is dropped and the first stays.
  EXPECT_EQ(service.ScheduleNotification("", "second", 60, "", 0, 7), 7);
  EXPECT_THAT(Texts(device), testing::ElementsAre("first"));

  device.clock().Advance(62);
  // This removes nothing: 62 seconds on, the notification still counts as scheduled. After two
  // more it counts as displayed, so cancelling all scheduled ones spares it and the last call
  // removes it.
  service.CancelNotification(7, /*isScheduled=*/false, /*isDisplayed=*/true);
  device.clock().Advance(2);
  service.CancelAllNotifications(/*isScheduled=*/true, /*isDisplayed=*/false);
  EXPECT_TRUE(service.IsNotificationPresent(7));
  service.CancelNotification(7, /*isScheduled=*/false, /*isDisplayed=*/true);
  EXPECT_FALSE(service.IsNotificationPresent(7));
}

// A phone whose player refuses the permission, and opens the app from notification 7.
struct RefusingPhone : FileNotificationCenter {
  using FileNotificationCenter::FileNotificationCenter;
  std::optional<int> SystemVersion() const override { return version; }
  bool HasPermission(std::string_view) const override { return false; }
  void RequestPermission(std::string_view) override { wasAsked = true; }
  std::optional<Notification> OpeningNotification() const override { return {{.id = 7, .intentData = "hello"}}; }

  int version = 32;
  bool wasAsked = false;
};

TEST(Notifications, ThePermissionCountsFromVersion33AndTheOpeningOneIsTaken) {
  sim::Device device({.scene = ""});
  const auto phone = std::make_shared<RefusingPhone>(device.folder(), device.clock());
  device.app().Provide<NotificationCenter>(phone);
  ILocalNotificationManager& service = LocalNotificationService::Instance();
  // Version 32 lies below 33, so the refused permission does not matter and the id comes back.
  EXPECT_EQ(service.ScheduleNotification("", "", 60, "hello", 0, 7), 7);
  service.ApplicationFocus(true);
  EXPECT_FALSE(service.IsNotificationPresent(7));
  EXPECT_EQ(service.NotificationData().value().sIntentData, "hello");

  phone->version = 33;
  device.OpenScene(AddLaunch);
  EXPECT_TRUE(phone->wasAsked);
  // The same call on version 33 gives -1, and the empty schedule shows that the launch scene's
  // reminders were refused too.
  EXPECT_EQ(service.ScheduleNotification("", "", 60, "", 0, 7), -1);
  EXPECT_TRUE(phone->schedule().empty());
}

}  // namespace
}  // namespace quillory
