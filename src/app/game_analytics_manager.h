// Sends the game's usage events in order, holding them back until the analytics service can take them.
#pragma once

#include <string>
#include <vector>

#include "app/analytics_events.h"
#include "engine/app.h"
#include "platform/analytics.h"

namespace quillory {

class GameAnalyticsManager : public Component, public Published<GameAnalyticsManager> {
 public:
  void Event(std::string name, AnalyticsParameters parameters = {});

 private:
  struct QueuedEvent {
    std::string name;
    AnalyticsParameters parameters;
  };

  void OnWake() override;
  void OnDependenciesChecked(bool available);

  bool firebaseReady = false;
  std::vector<QueuedEvent> eventQueue;
};

}  // namespace quillory
