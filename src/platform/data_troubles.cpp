/*
 * Queues troubles oldest first, with at most one waiting for each cause that is reported. A cause
 * enters reported_ once and stays there, which is what keeps it from being told again, while
 * untold_keys_ follows the queue so that repeated keys are found without a search through the
 * list.
 */
#include "platform/data_troubles.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/log.h"

namespace quillory {

void DataTroubles::Report(Trouble trouble) {
  if (trouble.cause == Cause::CannotMakeFolder) {
    std::erase_if(untold_, [](const Trouble& untold) { return untold.cause == Cause::CannotSave; });
    // Marking it as reported also drops any CannotSave that comes later.
    reported_.insert(Cause::CannotSave);
  }
  if (reported_.insert(trouble.cause).second) {
    // The keys are copied before the trouble is moved into the queue, which leaves its list
    // unusable.
    untold_keys_[trouble.cause].insert(trouble.keys.begin(), trouble.keys.end());
    untold_.push_back(std::move(trouble));
    return;
  }
  const auto waiting = std::find_if(untold_.begin(), untold_.end(),
                                    [&](const Trouble& untold) { return untold.cause == trouble.cause; });
  if (waiting == untold_.end()) return;
  std::unordered_set<std::string>& known = untold_keys_[trouble.cause];
  for (std::string& key : trouble.keys) {
    // With a and b waiting, a report of b and c adds only c.
    if (known.insert(key).second) waiting->keys.push_back(std::move(key));
  }
}

std::optional<DataTroubles::Trouble> DataTroubles::TakeUntold() {
  if (untold_.empty()) return std::nullopt;
  Trouble oldest = std::move(untold_.front());
  untold_.pop_front();
  untold_keys_.erase(oldest.cause);
  return oldest;
}

void DataTroubles::PutBack(Trouble trouble) {
  // Restores the known keys too, so that a later report of this cause merges without repeating
  // them.
  untold_keys_[trouble.cause].insert(trouble.keys.begin(), trouble.keys.end());
  untold_.push_front(std::move(trouble));
}

void LeaveAlone(const std::filesystem::path& path, std::string_view why, DataTroubles* troubles) {
  LogError(path.string() + " " + std::string(why) + "; the game leaves it as it is and does without it");
  if (troubles) troubles->Report({DataTroubles::Cause::LeftAlone, path});
}

DataTroubles* CurrentDataTroubles() { return App::HasCurrent() ? App::Current().TryService<DataTroubles>() : nullptr; }

FileRead ReadDataFile(const std::filesystem::path& path, std::uintmax_t most_bytes, DataTroubles* troubles) {
  FileRead read = ReadRegularFile(path, most_bytes);
  if (read.outcome == FileRead::Outcome::Refused) LeaveAlone(path, read.why, troubles);
  return read;
}

}  // namespace quillory
