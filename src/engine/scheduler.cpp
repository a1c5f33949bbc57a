/*
 * Keeps coroutine tasks and named calls, each tied to an owner and timed in game time. RunDue runs
 * the due calls and then the due tasks; RunEndOfFrame resumes the tasks that wait for the end of
 * the frame. Resume runs a task up to its next co_await and notes what it now waits for.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/app.h"

namespace quillory {

bool HasCome(double time) {
  constexpr double kToleranceSeconds = 1e-5;
  return time <= GameTime() + kToleranceSeconds;
}

bool Scheduler::Task::IsOver() const {
  return routine.handle_.done() || !owner || owner->times_hidden_ != owner_times_hidden;
}

void Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.IsShown()) return;
  // The routine's first stretch runs right here, before Start returns.
  Resume(tasks_.emplace_back(Task{std::move(routine), &owner, owner.times_hidden_}));
}

void Scheduler::Resume(Task& task) {
  task.routine.handle_.resume();
  const Routine::promise_type& state = task.routine.handle_.promise();
  // Rethrown only so that Guarded can log it; the coroutine is done by then, so IsOver holds and
  // the task is dropped.
  if (state.error) Guarded(task.owner->name(), [&] { std::rethrow_exception(state.error); });
  task.frame = App::Current().frame();
  task.due = GameTime() + state.wait.seconds;
  task.at_end_of_frame = state.wait.untilEndOfFrame;
}

void Scheduler::Invoke(Component& owner, std::string_view name, float delay, float period, Action<> work) {
  calls_.push_back({&owner, std::string(name), GameTime() + delay, period, std::move(work)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (Call& call : calls_) {
    // Only marked, since RunCalls may hold a pointer to this call or be running it; RunCalls
    // erases it at its end.
    if (call.Is(owner, name)) call.over = true;
  }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) { return call.Is(owner, name); });
}

void Scheduler::RunCalls() {
  std::vector<Call*> due;
  for (Call& call : calls_) {
    if (HasCome(call.due)) due.push_back(&call);
  }
  std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return a->due < b->due; });
  for (Call* call : due) {
    // A repeating call catches up: due at 1.0 with period 0.1, it runs three times at game time
    // 1.25 and is next due at 1.3.
    while (!call->over && call->owner && HasCome(call->due)) {
      // Set before the work runs, so that the work may invoke the same name anew or cancel its own
      // repetition.
      call->over = call->period <= 0;
      call->due += call->period;
      Guarded(call->owner->name(), call->work);
    }
  }
  calls_.remove_if([](const Call& call) { return call.over || !call.owner; });
}

template <class IsDue>
void Scheduler::RunTasks(IsDue is_due) {
  auto task = tasks_.begin();
  // The count is taken first, so routines started during this pass, which join at the end, are not
  // resumed again in it.
  for (size_t left = tasks_.size(); left > 0; --left, ++task) {
    if (!task->IsOver() && is_due(*task)) Resume(*task);
  }
  DropEndedRoutines();
}

void Scheduler::DropEndedRoutines() {
  tasks_.remove_if([](const Task& task) { return task.IsOver(); });
}

void Scheduler::RunDue() {
  RunCalls();
  const std::int64_t frame = App::Current().frame();
  // Comparing frames keeps a wait of 0 seconds from ending in the frame in which it began.
  RunTasks([&](const Task& task) { return !task.at_end_of_frame && task.frame < frame && HasCome(task.due); });
}

void Scheduler::RunEndOfFrame() {
  RunTasks([](const Task& task) { return task.at_end_of_frame; });
}

}  // namespace quillory
