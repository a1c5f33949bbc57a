// The device's service for notifications that are due at a later time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillory {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t fireUtcMillis = 0;
  int repeatSeconds = 0;  // 0 for once.
  // Comes back to the app when the notification opens it.
  std::string intentData;
  bool showsInForeground = false;
};

class NotificationCenter {
 public:
  enum class Status { Unknown, Scheduled, Delivered };

  virtual ~NotificationCenter() = default;

  // The version code of a phone's system; nothing where there is none.
  virtual std::optional<int> SystemVersion() const = 0;
  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;

  virtual void RegisterChannel(NotificationChannel channel) = 0;
  // Returns its id, which the service chooses unless it is positive.
  virtual int Send(Notification notification) = 0;
  virtual Status StatusOf(int id) const = 0;
  // These cancel only what has that status.
  virtual void Cancel(int id, Status status) = 0;
  virtual void CancelAll(Status status) = 0;

  // The notification that last opened the app.
  virtual std::optional<Notification> OpeningNotification() const = 0;
};

}  // namespace quillory
