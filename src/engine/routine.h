// Timed routines: coroutines that a component starts and that wait in game time.
//
//   Routine Door::OpenLater() {
//     co_await Seconds(2);
//     Hide();
//   }
//
// A routine outlives the call that started it, so it takes its arguments by value.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace quillory {

struct Wait {
  float seconds = 0;
  bool untilEndOfFrame = false;
};

// At least until the next frame.
constexpr Wait Seconds(float seconds) { return {seconds, false}; }
constexpr Wait NextFrame() { return {0, false}; }
// Until everything else of the frame has run.
constexpr Wait EndOfFrame() { return {0, true}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace quillory
