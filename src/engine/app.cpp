/*
 * Owns the services, stage, scheduler, tweens and input of one device and drives them frame by
 * frame. Code reaches its device through a pointer kept for each thread, which Frame sets before
 * anything runs. Scene changes are only noted when asked for and are carried out near the end of a
 * frame, after routines and destructions.
 */
#include "engine/app.h"

#include "engine/input.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/tween.h"

namespace quillory {
namespace {

// After a hiccup the game goes on from where it was rather than leaping ahead.
constexpr double kLongestFrameSeconds = 0.1;

// The only mutable global of the program: which device the running code belongs to.
thread_local App* current_app = nullptr;

}  // namespace

App::App(Setup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      stage_(std::make_unique<Stage>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      input_(std::make_unique<Input>(*stage_)) {
  MakeCurrent();
}

App::~App() {
  // Code that runs during the teardown may ask for the current app, so this one stands in until
  // the end and the previous one is then restored.
  App* const previous = std::exchange(current_app, this);
  stage_->Clear();
  // Drops waiting routines while the services they may use still exist.
  scheduler_ = std::make_unique<Scheduler>();
  while (!kept_.empty()) {
    // Services go in reverse order of arrival. The type entry is erased before `last` dies at the
    // end of the pass, so a destructor can still look up earlier services but not itself.
    const Kept last = std::move(kept_.back());
    kept_.pop_back();
    std::erase_if(kept_by_type_, [&](const auto& entry) { return entry.second == last.object.get(); });
  }
  current_app = previous == this ? nullptr : previous;
}

App& App::Current() {
  if (!current_app) throw std::logic_error("no app is running on this thread");
  return *current_app;
}

bool App::HasCurrent() { return current_app != nullptr; }

void App::MakeCurrent() { current_app = this; }

void App::Frame(double real_seconds) {
  MakeCurrent();
  // Neither the clock nor the frame count advances in the background, so waits resume where they
  // stopped.
  if (in_background_) return RunPollers(&Poller::PollInBackground);

  // A frame of 2 seconds counts as 0.1, which a time scale of 0.5 turns into 0.05.
  const double step = std::min(real_seconds, kLongestFrameSeconds) * time_scale_;
  ++frame_;
  time_ += step;
  frame_time_ = static_cast<float>(step);

  RunPollers(&Poller::Poll);
  input_->Dispatch();
  stage_->RunStarts();
  stage_->RunFrameCalls();
  tweens_->Run();
  scheduler_->RunDue();
  // Objects made by frame calls, tweens or routines get their start in this same frame.
  stage_->RunStarts();
  scheduler_->RunEndOfFrame();
  stage_->RunDestructions();
  ChangeScene();
  stage_->RunStarts();
  // What those starts have destroyed must not be drawn, nor what that has shown be drawn unstarted.
  stage_->RunDestructions();
  stage_->RunStarts();
}

void App::RunPollers(void (Poller::*poll)()) {
  // Goes by index because a service may add another while it is polled, and the growing vector
  // would break an iterator.
  for (size_t i = 0; i < kept_.size(); ++i) {
    if (Poller* poller = kept_[i].poller) Guarded("a service", [&] { (poller->*poll)(); });
  }
}

void App::SetInBackground(bool in_background) {
  // Being told the present state again must not cancel input or notify the stage a second time.
  if (in_background == std::exchange(in_background_, in_background)) return;
  MakeCurrent();
  input_->Cancel();
  stage_->TellBackground(in_background);
  stage_->Repaint();
}

void App::DefineScene(const std::string& name, Action<Node> build) { scenes_[name] = {name, std::move(build)}; }

void App::LoadScene(std::string_view name) {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) throw std::invalid_argument("there is no scene \"" + std::string(name) + "\"");
  // A later request in the same frame replaces this one.
  next_scene_ = &found->second;
}

void App::ChangeScene() {
  // Cleared before the scene is built, so a request made during the build survives until the next
  // frame.
  if (const Template* next = std::exchange(next_scene_, nullptr)) {
    Guarded(next->name, [&] { stage_->ReplaceScene(*next); });
  }
}

Node App::scene() const { return stage_->scene(); }

Node App::Find(std::string_view name) const { return stage_->FindShown(name); }

void App::DefineTemplate(Template recipe) {
  const std::string name = recipe.name;
  templates_[name] = std::move(recipe);
}

const Template& App::FindTemplate(std::string_view name) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) throw std::invalid_argument("there is no template \"" + std::string(name) + "\"");
  return found->second;
}

// The program is linked statically, so the address of a type's name identifies the type.
void App::Keep(std::type_index type, std::shared_ptr<void> object, Poller* poller) {
  void*& slot = kept_by_type_[type.name()];
  for (Kept& replaced : kept_) {
    // A replaced service is no longer polled or found, but stays in kept_ until the app ends, so
    // pointers to it remain valid.
    if (replaced.object.get() == slot) replaced.poller = nullptr;
  }
  slot = object.get();
  kept_.push_back({std::move(object), poller});
}

void* App::Lookup(std::type_index type) const {
  const auto found = kept_by_type_.find(type.name());
  return found == kept_by_type_.end() ? nullptr : found->second;
}

void App::ThrowMissingService(std::type_index type) {
  throw std::logic_error(std::string("this device has no service ") + type.name());
}

}  // namespace quillory
