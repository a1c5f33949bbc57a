// Where the game's usage events go.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace quillory {

// Names with their values.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Answers later, on the main thread, whether events can be taken.
  virtual void CheckDependencies(Action<bool> on_checked) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace quillory
