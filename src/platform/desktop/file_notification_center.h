// Keeps the schedule of notifications in the data folder's notifications.json. A desktop asks no permission, and
// nothing pops up: a notification counts as delivered once its time has come.
#pragma once

#include <filesystem>
#include <map>

#include "engine/app.h"
#include "platform/notification_center.h"

namespace quillory {

class FileNotificationCenter : public NotificationCenter, public Poller {
 public:
  FileNotificationCenter(const std::filesystem::path& data_folder, const Clock& clock);
  ~FileNotificationCenter() override { Save(); }

  // By id.
  const std::map<int, Notification>& schedule() const { return schedule_; }

  std::optional<int> SystemVersion() const override { return std::nullopt; }
  bool HasPermission(std::string_view) const override { return true; }
  void RequestPermission(std::string_view) override {}
  void RegisterChannel(NotificationChannel channel) override;
  int Send(Notification notification) override;
  Status StatusOf(int id) const override;
  void Cancel(int id, Status status) override;
  void CancelAll(Status status) override;
  std::optional<Notification> OpeningNotification() const override { return std::nullopt; }

  // All the changes of a frame are one write.
  void Poll() override { Save(); }

 private:
  void Save();

  std::filesystem::path path_;
  const Clock& clock_;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, Notification> schedule_;
  bool has_changed_ = false;
  // What stands in the file's place is no schedule, and is not written over.
  bool is_left_alone_ = false;
};

}  // namespace quillory
