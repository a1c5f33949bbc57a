// One device: its scenes, time, randomness, services and every "static" of the game.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"

namespace quillory {

class Assets;
class Clock;
class Input;
class Scheduler;
class Tweens;

// A service or state that derives from this is called at the start of every frame.
class Poller {
 public:
  virtual ~Poller() = default;
  virtual void Poll() = 0;
  // In place of Poll while the app is in the background; game code must not run from here.
  virtual void PollInBackground() {}
};

class App {
 public:
  struct Setup {
    std::shared_ptr<Assets> assets;
    std::shared_ptr<Clock> clock;
    std::uint64_t seed = 0;
    LogSink log = LogToStandardError;
  };

  // A new app is the current one of its thread.
  explicit App(Setup setup);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Game code always speaks of the current app. Whoever runs several makes one current before calling into it;
  // Frame and SetInBackground do so themselves.
  static App& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // Runs one frame, `real_seconds` after the last. In the background only the pollers hear of it.
  void Frame(double real_seconds);
  void SetInBackground(bool in_background);
  bool IsInBackground() const { return in_background_; }
  void Quit() { wants_to_quit_ = true; }
  bool WantsToQuit() const { return wants_to_quit_; }

  // Scenes.
  void DefineScene(const std::string& name, Action<Node> build);
  bool HasScene(std::string_view name) const { return scenes_.contains(name); }
  // Takes effect at the end of the frame; the last request of a frame holds.
  void LoadScene(std::string_view name);
  // The object above everything in the open scene. It bears the scene's name.
  Node scene() const;
  // The first shown object of that name, in the scene or outliving it.
  Node Find(std::string_view name) const;

  // Templates that are asked for by name, such as effects.
  void DefineTemplate(Template recipe);
  const Template& FindTemplate(std::string_view name) const;

  // Game time is real time multiplied by the time scale.
  double time() const { return time_; }
  float frameTime() const { return frame_time_; }
  std::int64_t frame() const { return frame_; }
  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }

  // This device's one object of type T, made on first use.
  template <class T>
  T& State() {
    T* state = TryService<T>();
    return state ? *state : Provide(std::make_shared<T>());
  }
  // Services are states that the host supplies, usually behind an interface: Provide<Interface>(implementation).
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    Poller* poller = nullptr;
    if constexpr (std::is_polymorphic_v<T>) poller = dynamic_cast<Poller*>(service.get());
    Keep(typeid(T), service, poller);
    return *service;
  }
  template <class T>
  T* TryService() const {
    return static_cast<T*>(Lookup(typeid(T)));
  }
  template <class T>
  T& Service() const {
    T* service = TryService<T>();
    if (!service) ThrowMissingService(typeid(T));
    return *service;
  }

  Assets& assets() const { return *setup_.assets; }
  Clock& clock() const { return *setup_.clock; }
  const LogSink& log() const { return setup_.log; }
  Random& random() { return random_; }
  Stage& stage() const { return *stage_; }
  Scheduler& scheduler() const { return *scheduler_; }
  Tweens& tweens() const { return *tweens_; }
  Input& input() const { return *input_; }

 private:
  struct Kept {
    std::shared_ptr<void> object;
    Poller* poller;
  };

  void Keep(std::type_index type, std::shared_ptr<void> object, Poller* poller);
  void* Lookup(std::type_index type) const;
  [[noreturn]] static void ThrowMissingService(std::type_index type);
  void RunPollers(void (Poller::*poll)());
  void ChangeScene();

  Setup setup_;
  Random random_;
  std::vector<Kept> kept_;  // In the order of their making; undone in reverse.
  std::unordered_map<const char*, void*> kept_by_type_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Input> input_;
  std::map<std::string, Template, std::less<>> scenes_;
  std::map<std::string, Template, std::less<>> templates_;
  const Template* next_scene_ = nullptr;

  double time_ = 0;
  float frame_time_ = 0;
  float time_scale_ = 1;
  std::int64_t frame_ = 0;
  bool in_background_ = false;
  bool wants_to_quit_ = false;
};

// Short ways into the current app.
template <class T>
T& State() {
  return App::Current().State<T>();
}
template <class T>
T& Service() {
  return App::Current().Service<T>();
}
inline Random& Rng() { return App::Current().random(); }
inline double GameTime() { return App::Current().time(); }
inline float FrameTime() { return App::Current().frameTime(); }

// Gives a component T a static Instance(), which is empty until one calls Publish(this) and again once that is gone.
template <class T>
class Published {
 public:
  static Ref<T> Instance() { return State<Slot>().instance; }

 protected:
  static void Publish(T* instance) { State<Slot>().instance = instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace quillory
