// Work that other threads leave for the main thread.
#pragma once

#include <mutex>
#include <vector>

#include "engine/component.h"

namespace quillory {

class MainThreadInbox {
 public:
  // From any thread.
  void Post(Action<> work) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(work));
  }

  // Runs what has been posted so far, in order.
  void RunPosted() {
    for (const Action<>& work : Take()) work();
  }

 private:
  std::vector<Action<>> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(posted_, {});
  }

  std::mutex mutex_;
  std::vector<Action<>> posted_;
};

}  // namespace quillory
