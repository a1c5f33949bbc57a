/*
 * Logs events at once when the service is ready and otherwise queues them, to be replayed in order
 * after a successful check.
 */
#include "app/game_analytics_manager.h"

namespace quillory {

void GameAnalyticsManager::OnWake() {
  Publish(this);
  node()->KeepAcrossScenes();
  Service<Analytics>().CheckDependencies(Bind(&GameAnalyticsManager::OnDependenciesChecked));
}

void GameAnalyticsManager::OnDependenciesChecked(bool available) {
  if (!available) return;
  // Set before the replay, or Event would put each one back in the queue.
  firebaseReady = true;
  for (const QueuedEvent& event : std::exchange(eventQueue, {})) Event(event.name, event.parameters);
}

void GameAnalyticsManager::Event(std::string name, AnalyticsParameters parameters) {
  if (firebaseReady) return Service<Analytics>().LogEvent(name, parameters);
  eventQueue.push_back({std::move(name), std::move(parameters)});
}

}  // namespace quillory
