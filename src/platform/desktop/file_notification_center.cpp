/*
 * Reads the channels and the schedule from a JSON file once, at construction, and then works on
 * the two maps in memory. Changes only raise has_changed_; Save, reached from Poll and from the
 * destructor, then writes both maps out whole. No timer runs: StatusOf works out from the clock
 * whether a notification has been delivered, and both ways of cancelling go by its answer.
 */
#include "platform/desktop/file_notification_center.h"

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files.h"
#include "platform/data_troubles.h"

namespace quillory {
namespace {

// A schedule of a few dozen reminders takes some kilobytes.
constexpr std::uintmax_t kLargestFileBytes = 1024 * 1024;

}  // namespace

// Reading takes each named field with at(), so an entry that lacks one throws into the
// constructor's catch.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, fireUtcMillis,
                                   repeatSeconds, intentData, showsInForeground)

FileNotificationCenter::FileNotificationCenter(const std::filesystem::path& data_folder, const Clock& clock)
    : path_(data_folder / "notifications.json"), clock_(clock) {
  const FileRead read = ReadDataFile(path_, kLargestFileBytes);
  is_left_alone_ = read.outcome == FileRead::Outcome::Refused;
  if (read.outcome != FileRead::Outcome::Read) return;
  try {
    const nlohmann::json document = nlohmann::json::parse(read.bytes);
    document.at("channels").get_to(channels_);
    // An exception here keeps the channels and the entries read before it. Of two entries with one
    // id, emplace keeps the first.
    for (const nlohmann::json& entry : document.at("schedule")) schedule_.emplace(entry.at("id"), entry);
  } catch (const nlohmann::json::exception& error) {
    LogWarning(path_.string() + " is damaged and will be made anew: " + error.what());
  }
}

void FileNotificationCenter::RegisterChannel(NotificationChannel channel) {
  channels_[channel.id] = channel;
  has_changed_ = true;
}

int FileNotificationCenter::Send(Notification notification) {
  if (notification.id <= 0) {
    // Takes the smallest free id: with 1, 2 and 4 taken it is 3. A delivered notification holds
    // its id until it is cancelled.
    for (notification.id = 1; schedule_.contains(notification.id);) ++notification.id;
  }
  schedule_[notification.id] = notification;
  has_changed_ = true;
  return notification.id;
}

NotificationCenter::Status FileNotificationCenter::StatusOf(int id) const {
  const auto found = schedule_.find(id);
  if (found == schedule_.end()) return Status::Unknown;
  // A repeating notification is always to come; a single one due exactly now counts as delivered.
  const bool is_to_come = found->second.repeatSeconds > 0 || found->second.fireUtcMillis > clock_.UtcMillis();
  return is_to_come ? Status::Scheduled : Status::Delivered;
}

void FileNotificationCenter::Cancel(int id, Status status) {
  if (StatusOf(id) == status) has_changed_ |= schedule_.erase(id) > 0;
}

void FileNotificationCenter::CancelAll(Status status) {
  has_changed_ |= std::erase_if(schedule_, [&](const auto& entry) { return StatusOf(entry.first) == status; }) > 0;
}

// The schedule is made anew at every start, so one that cannot be kept costs nothing.
void FileNotificationCenter::Save() {
  // The flag is cleared before the write, so a failed write is not tried again until the next
  // change.
  if (!std::exchange(has_changed_, false) || is_left_alone_) return;
  try {
    nlohmann::json document = {{"channels", channels_}, {"schedule", nlohmann::json::array()}};
    for (const auto& [id, notification] : schedule_) document["schedule"].push_back(notification);
    WriteFileAtomically(path_, document.dump(2) + '\n');
  } catch (const std::exception& error) {
    LogWarning("cannot write " + path_.string() + ": " + error.what());
  }
}

}  // namespace quillory
