// Checked handles: references to objects and components that read as empty once their target is gone.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quillory {

// A flag shared between a target and its handles. Its count is not atomic: copy it on the main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : shared_(other.shared_) {
    if (shared_) ++shared_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(shared_, other.shared_);
    return *this;
  }
  ~Lifeline() {
    if (shared_) Release();
  }

  bool IsAlive() const { return shared_ && shared_->alive; }

 private:
  friend class Tracked;
  struct Shared {
    int holders = 1;
    bool alive = true;
  };
  void Release() noexcept;

  Shared* shared_ = nullptr;
};

// The base of everything that a Ref can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifeline& lifeline() const { return lifeline_; }

 protected:
  Tracked();
  ~Tracked() { Expire(); }
  // Empties every handle ahead of the destructors.
  void Expire() { lifeline_.shared_->alive = false; }

 private:
  Lifeline lifeline_;
};

[[noreturn]] void ThrowEmptyRef();

// Using an empty handle throws std::logic_error.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  T* operator->() const {
    if (!lifeline_.IsAlive()) ThrowEmptyRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return lifeline_.IsAlive(); }
  // Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

class GameObject;
using Node = Ref<GameObject>;

}  // namespace quillory
