#include "platform/data_troubles.h"

#include <algorithm>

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

}  // namespace quillory
