// The tree of a device's objects, and the life of their components.
#pragma once

#include <vector>

#include "engine/game_object.h"

namespace quillory {

class Stage {
 public:
  Stage();

  Node root() { return &root_; }
  // Above the objects of the open scene, and above those that outlive it.
  Node scene() const { return scene_; }
  Node lasting() const { return lasting_; }

  // The first shown object of that name.
  Node FindShown(std::string_view name) const;

  void ReplaceScene(const Template& scene);
  void Clear();

  void RunStarts();
  void RunFrameCalls();
  void RunDestructions();
  void TellBackground(bool in_background);

  void Repaint() { needs_repaint_ = true; }
  // Whether the picture has changed since the last call.
  bool TakeRepaint() { return std::exchange(needs_repaint_, false); }

 private:
  friend class Component;
  friend class GameObject;

  struct Doomed {
    Node object;
    double when;
  };

  void Enlist(Component& component);
  void DestroyLater(Node object, float delay);
  void DestroyNow(GameObject& object);
  static std::vector<Ref<Component>> WokenComponents(const GameObject& top);

  GameObject root_;
  Node scene_;
  Node lasting_;
  std::vector<Ref<Component>> to_start_;
  std::vector<Ref<Component>> per_frame_;
  std::vector<Doomed> doomed_;
  bool needs_repaint_ = true;
};

}  // namespace quillory
