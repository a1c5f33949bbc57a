// The base of every behaviour that is attached to an object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ref.h"
#include "engine/routine.h"

namespace quillory {

template <class... Args>
using Action = std::function<void(Args...)>;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Node node() const;
  const std::string& name() const;

  // These act on the component's object.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsShown() const;

  // Runs the routine up to its first wait. It ends when this component is hidden or destroyed, and does not begin
  // on a hidden one.
  void StartRoutine(Routine routine);

  // A callback that does nothing once this component is gone. Takes a member function of the component or any
  // other callable.
  template <class Work>
  auto Bind(Work work) {
    return [owner = Ref<Component>(this), work](auto&&... args) mutable {
      if (!owner) return;
      if constexpr (std::is_member_function_pointer_v<Work>) {
        (OwnerOf(work, owner.get())->*work)(std::forward<decltype(args)>(args)...);
      } else {
        work(std::forward<decltype(args)>(args)...);
      }
    };
  }

  // Delayed calls. They go on while the component is hidden and end with it.
  template <class Work>
  void Invoke(std::string_view call_name, float delay, Work work) {
    Schedule(call_name, delay, 0, Bind(work));
  }
  template <class Work>
  void InvokeRepeating(std::string_view call_name, float delay, float period, Work work) {
    Schedule(call_name, delay, period, Bind(work));
  }
  void CancelInvoke(std::string_view call_name);
  bool IsInvoking(std::string_view call_name) const;

  // Makes `handler` the answer to a tap on `target`, which has a TapArea. It takes the tapped object or nothing.
  template <class Work>
  void OnTap(const Node& target, Work handler) {
    if constexpr (TakesNode(static_cast<Work*>(nullptr))) {
      SetTapHandler(target, Bind(handler));
    } else {
      SetTapHandler(target, [bound = Bind(handler)](const Node&) mutable { bound(); });
    }
  }

 protected:
  Component() = default;

  // Once, the moment the object is first active.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame and before the component is first drawn.
  virtual void OnStart() {}
  // A component that does not override this is dropped from the per-frame list after the first call.
  virtual void OnFrame() { wants_frames_ = false; }
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  // The app goes to the background (paused, without focus) or comes back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  // Also while hidden.
  virtual void OnParentResized() {}

  GameObject& object() const { return *object_; }

 private:
  friend class GameObject;
  friend class Scheduler;
  friend class Stage;

  template <class Signature, class Self>
  static Self* OwnerOf(Signature Self::*, Component* owner) {
    return static_cast<Self*>(owner);
  }
  template <class Work>
  static constexpr bool TakesNode(Work*) {
    return std::is_invocable_v<Work, Node>;
  }
  template <class Signature, class Self>
  static constexpr bool TakesNode(Signature Self::**) {
    return std::is_invocable_v<Signature Self::*, Self*, Node>;
  }

  void Schedule(std::string_view call_name, float delay, float period, Action<> work);
  static void SetTapHandler(const Node& target, Action<Node> handler);
  // Makes the wake, enable and disable calls that bring the component in line with its object.
  void FollowObject();

  GameObject* object_ = nullptr;
  int times_hidden_ = 0;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool wants_frames_ = true;
  bool in_frame_list_ = false;
};

}  // namespace quillory
