#include "platform/data_troubles.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/log.h"

namespace quillory {

void DataTroubles::Report(Trouble trouble) {
  if (trouble.cause == Cause::CannotMakeFolder) {
    std::erase_if(untold_, [](const Trouble& untold) { return untold.cause == Cause::CannotSave; });
    reported_.insert(Cause::CannotSave);
  }
  if (reported_.insert(trouble.cause).second) {
    untold_.push_back(std::move(trouble));
    return;
  }
  const auto waiting = std::find_if(untold_.begin(), untold_.end(),
                                    [&](const Trouble& untold) { return untold.cause == trouble.cause; });
  if (waiting == untold_.end()) return;
  for (std::string& key : trouble.keys) {
    if (std::find(waiting->keys.begin(), waiting->keys.end(), key) == waiting->keys.end())
      waiting->keys.push_back(std::move(key));
  }
}

std::optional<DataTroubles::Trouble> DataTroubles::TakeUntold() {
  if (untold_.empty()) return std::nullopt;
  Trouble oldest = std::move(untold_.front());
  untold_.pop_front();
  return oldest;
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
