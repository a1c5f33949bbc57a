// A device without a window: the real game on virtual time, worked by taps and keys at screen positions.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/constants.h"
#include "engine/app.h"
#include "engine/bitmap.h"
#include "engine/clock.h"
#include "engine/drawing/renderer.h"
#include "engine/input.h"
#include "net/memory_network.h"
#include "sim/simulated_services.h"
#include "sim/temporary_folder.h"

namespace quillory {
class Offscreen;
}

namespace quillory::sim {

class RoomService;

inline constexpr double kFrameSeconds = 1.0 / 60;

// The game has misbehaved, or does not show what the driver expected.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Device {
 public:
  struct Options {
    std::uint64_t seed = 1;
    // "" opens an empty one.
    std::string scene = Constants::kSplashScene;
    // Runs at every launch, before the first scene is built: the place to change settings or replace a service.
    std::function<void(App&)> prepare;
    // The link that opens the app at its first launch.
    std::string openingLink;
    // The room server in reach, which a Party shares out; when unset the device has one to itself.
    std::shared_ptr<RoomService> rooms;
  };

  // A fresh install, launched; the first scene has started.
  explicit Device(Options options);
  Device() : Device(Options{}) {}
  ~Device();

  // Ends the app and launches it again on the same data folder.
  void Restart();

  // Every member that reaches into the app also makes it the current one.
  App& app();
  ManualClock& clock() { return *clock_; }
  SimulatedSystem& system() { return *system_; }
  SimulatedAudio& audio() { return *audio_; }
  SimulatedAnalytics& analytics() { return *analytics_; }
  net::MemoryLink& link() { return link_; }
  const std::filesystem::path& folder() const { return folder_.path(); }
  const std::vector<std::string>& log() const { return log_; }
  bool HasLogged(std::string_view text) const;

  // Time, in real seconds. A frame in which something went wrong (an escaped exception; a missing sprite, sound or
  // term) throws Failure.
  void Frame(double seconds = kFrameSeconds);
  void Run(double seconds);
  // Throws Failure, naming `what`, when the time runs out first.
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 30);
  // Opens a scene of the caller's own making.
  void OpenScene(Action<Node> build);

  // Watching. A path is the names of a shown object and any of those above it, such as "PauseScreen/CloseButton".
  std::string SceneName();
  Node Find(std::string_view path);
  bool IsShown(std::string_view path) { return static_cast<bool>(Find(path)); }
  // Throws Failure when it is not there.
  Node Require(std::string_view path);
  void WaitFor(std::string_view path, double seconds = 30);
  // The text of the first label on or below the object.
  std::string TextOf(std::string_view path);
  // The first shown component of a kind.
  template <class T>
  Ref<T> FindComponent() {
    for (const Ref<T>& component : Root()->GetAllInChildren<T>()) {
      if (component->IsShown()) return component;
    }
    return nullptr;
  }
  // Whether a finger on the middle of the object would touch it.
  bool CanTap(const Node& node);

  // Acting. Touch only leaves its tap for the next frame; the others run the frames that they take.
  void Touch(Vec2 point);
  void TapAt(Vec2 point);
  // These throw Failure when the object is hidden, covered or switched off.
  void Tap(const Node& node);
  void Tap(std::string_view path) { Tap(Require(path)); }
  // Down on the first point, one frame to each next one, and up on the last.
  void Drag(const std::vector<Vec2>& points);
  void Press(Key key);
  void Type(std::string text);
  // A link reaches the running app.
  void DeliverLink(std::string url);

  // Pictures, 540 x 960 pixels.
  Offscreen& screen();
  Bitmap Screenshot();
  TextReport CheckText();

 private:
  void Launch();
  Node Root();

  Options options_;
  std::shared_ptr<RoomService> rooms_;
  net::MemoryLink link_;
  TemporaryFolder folder_;
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<SimulatedSystem> system_;
  std::shared_ptr<SimulatedAudio> audio_;
  std::shared_ptr<SimulatedAnalytics> analytics_ = std::make_shared<SimulatedAnalytics>();
  std::vector<std::string> log_;
  std::vector<std::string> faults_;
  std::unique_ptr<Offscreen> screen_;
  std::unique_ptr<App> app_;
  int launches_ = 0;
};

}  // namespace quillory::sim
