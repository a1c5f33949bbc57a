/*
 * Runs the whole game in memory, with a manual clock, simulated services and a room server reached
 * over an in-memory link. The constructor sets the clock and launches the app, and Restart swaps
 * in a new app while the folder, clock, link and log stay. Frame is the one place where time
 * moves: taps, drags, keys and waits all pass through it. Faults logged by the app gather until
 * the next Frame, which throws the first as a Failure.
 */
#include "sim/device.h"

#include "base/script_localization.h"
#include "engine/assets.h"
#include "engine/drawing/offscreen.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tap_area.h"
#include "online/network.h"
#include "platform/desktop/file_notification_center.h"
#include "platform/installation.h"
#include "platform/links.h"
#include "platform/storage.h"
#include "scenes/game.h"
#include "sim/room_service.h"

namespace quillory::sim {
namespace {

constexpr std::int64_t kNoonOnAnOrdinaryDayMillis = 1'749'556'800'000;  // 2025-06-10 12:00 UTC.
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

// The devices of a thread share one index of the assets, which none of them changes in a way the others could tell.
const std::shared_ptr<Assets>& SharedAssets() {
  thread_local const std::shared_ptr<Assets> assets = OpenInstalledAssets();
  return assets;
}

// Searches depth first, skipping hidden objects with everything below them. Names in a path need
// not be direct parent and child: "A/B" finds a B at any depth below an A. If the rest of the path
// is not below one A, the search goes on with the whole path, so a later or nested A can still
// match.
Node FindBelow(const Node& top, std::string_view path) {
  const size_t slash = path.find('/');
  for (const Node& child : top->Children()) {
    if (!child->IsShown()) continue;
    if (child->name() == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return child;
      if (Node found = FindBelow(child, path.substr(slash + 1))) return found;
    }
    if (Node found = FindBelow(child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Device::Device(Options options)
    : options_(std::move(options)),
      rooms_(options_.rooms ? options_.rooms : std::make_shared<RoomService>(options_.seed)),
      link_(rooms_->AddLink()),
      clock_(std::make_shared<ManualClock>()),
      system_(std::make_shared<SimulatedSystem>(folder_.path())),
      audio_(std::make_shared<SimulatedAudio>()) {
  clock_->SetUtcMillis(kNoonOnAnOrdinaryDayMillis + Random(options_.seed).Below(1000));
  // A room service that is shared may have been running for a while. Starting at its time keeps
  // Frame from serving it at an earlier one.
  clock_->Advance(rooms_->Seconds());
  Launch();
}

// Defined here because the header only declares Offscreen, which the unique_ptr must see whole to
// delete.
Device::~Device() = default;

void Device::Restart() {
  // The old app must be gone before Launch builds the next on the same folder; assigning over it
  // would have both alive for a moment.
  app_.reset();
  Launch();
}

void Device::Launch() {
  const auto log = [this](LogLevel level, std::string_view message) {
    log_.emplace_back(message);
    if (level == LogLevel::Fault || message.starts_with(ScriptLocalization::kNotFound)) faults_.emplace_back(message);
  };
  // Each launch gets a different seed, yet the same options give the same series.
  const std::uint64_t seed = Random(options_.seed).Next() + launches_++;
  app_ = std::make_unique<App>(App::Setup{SharedAssets(), clock_, seed, log});
  // First, as in the game, so that what goes wrong with the data folder's other files is told too.
  ProvideStorage(*app_, folder());
  app_->Provide<System>(system_);
  app_->Provide<AudioOutput>(audio_);
  app_->Provide<Analytics>(analytics_);
  app_->Provide<NotificationCenter>(std::make_shared<FileNotificationCenter>(folder(), *clock_));
  app_->Provide<WebClient>(std::make_shared<SimulatedWeb>());
  // The exchange empties the option, so a Restart opens without the link.
  app_->Provide(std::make_shared<Links>(std::exchange(options_.openingLink, "")));
  app_->Provide(std::make_shared<Network>(link_.MakeConnector()));
  InstallGame(*app_);
  // Comes after all the services are provided, so that it can replace them, and before the scene
  // that uses them.
  if (options_.prepare) options_.prepare(*app_);
  if (!options_.scene.empty()) app_->LoadScene(options_.scene);
  // Takes no time, but throws if anything went wrong during the launch.
  Frame(0);
}

App& Device::app() {
  app_->MakeCurrent();
  return *app_;
}

Node Device::Root() { return app().stage().root(); }

bool Device::HasLogged(std::string_view text) const {
  return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Device::Frame(double seconds) {
  clock_->Advance(seconds);
  rooms_->ServeAt(clock_->SteadySeconds());
  app_->Frame(seconds);
  // Emptying the list lets a caller catch the Failure and go on; the faults after the first remain
  // only in the log.
  if (!faults_.empty()) throw Failure(std::exchange(faults_, {}).front());
}

void Device::Run(double seconds) {
  // Rounds to whole frames: 0.5 s runs 30, and 0.005 s runs none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Device::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  app().MakeCurrent();
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) throw Failure("waited in vain for " + std::string(what));
    Frame();
  }
}

void Device::OpenScene(Action<Node> build) {
  app().DefineScene("Test", std::move(build));
  app().LoadScene("Test");
  Frame();
}

std::string Device::SceneName() { return app().scene()->name(); }

Node Device::Find(std::string_view path) { return FindBelow(Root(), path); }

Node Device::Require(std::string_view path) {
  Node node = Find(path);
  if (!node) throw Failure("\"" + std::string(path) + "\" is not shown in scene \"" + SceneName() + "\"");
  return node;
}

void Device::WaitFor(std::string_view path, double seconds) {
  RunUntil([&] { return IsShown(path); }, path, seconds);
}

std::string Device::TextOf(std::string_view path) { return Require(path)->GetInChildren<Label>()->text(); }

bool Device::CanTap(const Node& node) {
  if (!node || !node->IsShown()) return false;
  const Ref<TapArea> topmost = app().input().TopmostAt(node->WorldPosition());
  // The topmost tap area must sit on the node itself; one on a child or on a cover gives false.
  return topmost && topmost->node() == node;
}

void Device::Touch(Vec2 point) {
  app().input().PointerDown(point);
  app().input().PointerUp(point);
}

void Device::TapAt(Vec2 point) {
  Touch(point);
  Frame();
}

void Device::Tap(const Node& node) {
  if (!CanTap(node)) throw Failure("\"" + node->name() + "\" cannot be tapped");
  TapAt(node->WorldPosition());
}

// Needs at least one point. The first is also moved to, so three points take four frames, the last
// of them after the release.
void Device::Drag(const std::vector<Vec2>& points) {
  app().input().PointerDown(points.front());
  for (Vec2 point : points) {
    app().input().PointerMove(point);
    Frame();
  }
  app().input().PointerUp(points.back());
  Frame();
}

void Device::Press(Key key) {
  app().input().PressKey(key);
  Frame();
}

void Device::Type(std::string text) {
  app().input().TypeText(std::move(text));
  Frame();
}

void Device::DeliverLink(std::string url) {
  app().Service<Links>().Deliver(std::move(url));
  Frame();
}

Offscreen& Device::screen() {
  // Made at first use and kept across restarts.
  if (!screen_) screen_ = std::make_unique<Offscreen>(kScreenWidth, kScreenHeight, app().assets());
  return *screen_;
}

Bitmap Device::Screenshot() {
  screen().renderer().Draw(app());
  return screen().Pixels();
}

TextReport Device::CheckText() { return screen().renderer().CheckText(app()); }

}  // namespace quillory::sim
