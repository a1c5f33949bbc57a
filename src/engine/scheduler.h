// Runs the components' routines and delayed calls when their time has come.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/component.h"

namespace quillory {

// Whether that moment of game time has been reached. Thirty frames of 1/60 s count as half a second, whatever the
// rounding.
bool HasCome(double time);

class Scheduler {
 public:
  void Start(Component& owner, Routine routine);
  // A period of 0 calls once.
  void Invoke(Component& owner, std::string_view name, float delay, float period, Action<> work);
  void Cancel(const Component& owner, std::string_view name);
  bool IsPending(const Component& owner, std::string_view name) const;

  void RunDue();
  void RunEndOfFrame();
  // Frees the routines that have ended, and their locals. Not from inside a routine.
  void DropEndedRoutines();

 private:
  struct Task {
    Routine routine;
    Ref<Component> owner;
    int owner_times_hidden;
    std::int64_t frame = 0;  // The one in which the wait began.
    double due = 0;
    bool at_end_of_frame = false;

    bool IsOver() const;
  };
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due;
    float period;
    Action<> work;
    bool over = false;

    bool Is(const Component& component, std::string_view call_name) const {
      return !over && owner.get() == &component && name == call_name;
    }
  };

  static void Resume(Task& task);
  void RunCalls();
  template <class IsDue>
  void RunTasks(IsDue is_due);

  // Lists, since what runs may add to them.
  std::list<Task> tasks_;
  std::list<Call> calls_;
};

}  // namespace quillory
