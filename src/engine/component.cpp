/*
 * Forwards a component's calls to its object and to the current app's scheduler, which is given
 * the component along with each call name. FollowObject turns changes in the object's visibility
 * into the wake, enable and disable hooks.
 */
#include "engine/component.h"

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/widgets/tap_area.h"

namespace quillory {

Node Component::node() const { return object_; }
const std::string& Component::name() const { return object_->name(); }
void Component::SetActive(bool active) { object_->SetActive(active); }
bool Component::IsShown() const { return object_->IsShown(); }

void Component::StartRoutine(Routine routine) { App::Current().scheduler().Start(*this, std::move(routine)); }

void Component::Schedule(std::string_view call_name, float delay, float period, Action<> work) {
  App::Current().scheduler().Invoke(*this, call_name, delay, period, std::move(work));
}

void Component::CancelInvoke(std::string_view call_name) { App::Current().scheduler().Cancel(*this, call_name); }

bool Component::IsInvoking(std::string_view call_name) const {
  return App::Current().scheduler().IsPending(*this, call_name);
}

void Component::SetTapHandler(const Node& target, Action<Node> handler) {
  target->Get<TapArea>()->onTap = std::move(handler);
}

void Component::FollowObject() {
  if (IsShown() && !awake_) {
    awake_ = true;
    Guarded(name(), [&] { OnWake(); });
  }
  // Read afresh, since OnWake may have shown or hidden the object.
  if (enabled_ == IsShown()) return;
  // Flipped before the hook runs, so entering FollowObject again from inside it does not repeat
  // the same call.
  enabled_ = !enabled_;
  if (enabled_) object_->stage().Enlist(*this);
  Guarded(name(), [&] { enabled_ ? OnEnable() : OnDisable(); });
}

}  // namespace quillory
