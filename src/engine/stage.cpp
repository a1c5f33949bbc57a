/*
 * Owns the object tree and moves components through their life in separate passes. Enlist fills
 * the lists that RunStarts and RunFrameCalls work off, and DestroyLater the one for
 * RunDestructions. The lists hold Refs, so a target that has gone in the meantime reads as empty
 * and is skipped. Below the root lie the open scene, which ReplaceScene swaps, and the lasting
 * objects, which survive that.
 */
#include "engine/stage.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace quillory {

Stage::Stage() : root_(*this, nullptr, "Root") {
  scene_ = root_.AddChild("", {}, kCanvasSize);
  lasting_ = root_.AddChild("Lasting", {}, kCanvasSize);
}

Node Stage::FindShown(std::string_view name) const {
  Node found;
  const auto search = [&](const auto& self, const GameObject& parent) -> void {
    for (const auto& child : parent.children_) {
      if (found) return;
      // A hidden object hides its whole branch from the search. Otherwise a parent is tested
      // before its children, and a branch is searched to its depth before the next sibling.
      if (!child->shown_) continue;
      if (child->name_ == name) found = child.get();
      self(self, *child);
    }
  };
  search(search, root_);
  return found;
}

void Stage::ReplaceScene(const Template& scene) {
  if (scene_) DestroyNow(*scene_);
  scene_ = root_.AddChild(scene.name, {}, kCanvasSize);
  lasting_->SetParent(&root_);  // Lasting objects stay last in tree order.
  scene_->Build(scene.build);
}

void Stage::Clear() {
  if (scene_) DestroyNow(*scene_);
  DestroyNow(*lasting_);
}

void Stage::Enlist(Component& component) {
  if (!component.started_) to_start_.emplace_back(&component);
  if (component.wants_frames_ && !std::exchange(component.in_frame_list_, true)) per_frame_.emplace_back(&component);
}

void Stage::RunStarts() {
  // OnStart may enlist further components; they start in this same call.
  while (!to_start_.empty()) {
    for (const Ref<Component>& component : std::exchange(to_start_, {})) {
      // A component that is disabled now leaves the list unstarted and needs another Enlist. One
      // that is listed twice starts once, since started_ is set before OnStart runs.
      if (!component || !component->enabled_ || std::exchange(component->started_, true)) continue;
      Guarded(component->name(), [&] { component->OnStart(); });
    }
  }
}

void Stage::RunFrameCalls() {
  // Indexed, with the count fixed first, because OnFrame may add to the list and move its storage;
  // additions wait for the next call.
  for (size_t i = 0, count = per_frame_.size(); i < count; ++i) {
    Component* component = per_frame_[i].get();
    if (!component || !component->enabled_ || !component->started_) continue;
    Guarded(component->name(), [&] { component->OnFrame(); });
  }
  std::erase_if(per_frame_, [](const Ref<Component>& component) {
    if (!component) return true;
    // Kept in step with the list, so that Enlist can add the component again later, but not twice.
    component->in_frame_list_ = component->enabled_ && component->wants_frames_;
    return !component->in_frame_list_;
  });
}

void Stage::DestroyLater(Node object, float delay) { doomed_.push_back({std::move(object), GameTime() + delay}); }

void Stage::RunDestructions() {
  // The size is read anew each round, so objects doomed by an OnDestroy are looked at in this pass
  // too.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].object && HasCome(doomed_[i].when)) DestroyNow(*doomed_[i].object);
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

void Stage::DestroyNow(GameObject& object) {
  // The order matters: the object is hidden first, OnDestroy runs while it is still in the tree,
  // and detaching comes last.
  object.offstage_ = true;
  object.UpdateShown();
  for (const Ref<Component>& component : WokenComponents(object)) {
    Guarded(component->name(), [&] { component->OnDestroy(); });
  }
  App::Current().scheduler().DropEndedRoutines();  // Their locals may still point at the components.
  object.DetachFromParent();
}

void Stage::TellBackground(bool in_background) {
  for (const Ref<Component>& component : WokenComponents(root_)) {
    if (!component->enabled_) continue;
    // Guarded apart, so that a failing OnFocus does not keep OnPause from running.
    Guarded(component->name(), [&] { component->OnFocus(!in_background); });
    Guarded(component->name(), [&] { component->OnPause(in_background); });
  }
}

// Gathers the components before the caller tells them anything, as their handlers may change the
// tree. Those not awake are left out and so get no OnDestroy.
std::vector<Ref<Component>> Stage::WokenComponents(const GameObject& top) {
  std::vector<Ref<Component>> woken;
  top.Visit([&](const GameObject& object) {
    for (const auto& component : object.components_) {
      if (component->awake_) woken.emplace_back(component.get());
    }
  });
  return woken;
}

}  // namespace quillory
