// One object of a scene: a named place in the tree, with a box, a look and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace quillory {

class Stage;
class TapArea;
class Widget;

// Objects are drawn, and take taps, by layer, then by depth, then in tree order.
enum class Layer { Default, Foreground, Screen, Dialog, Popup, Advert, Alert };

// A recipe for an object. The object is built and wired whole before any of its components wakes.
struct Template {
  std::string name;
  Action<Node> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

class GameObject final : public Tracked {
 public:
  GameObject(Stage& stage, GameObject* parent, std::string name);
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The tree.
  Node parent() const { return parent_; }
  std::vector<Node> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node AddChild(std::string name, Vec2 position = {}, Vec2 size = {});
  // A copy of the template as the last child; its components wake inside this call.
  Node Instantiate(const Template& recipe);
  // Appends the object to `parent`, keeping its local placement.
  void SetParent(const Node& parent);
  // The same, keeping its place on the screen.
  void SetParentInPlace(const Node& parent);
  // The first object of that name below this one, hidden or not.
  Node Find(std::string_view name) const;
  // Moves the object out of its scene, so that it lives until the app ends.
  void KeepAcrossScenes();
  // Takes effect at the end of the frame in which the delay runs out.
  void Destroy(float delay = 0);

  // Components.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // On this object or the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  // On this object or the first one below it, hidden or not.
  template <class T>
  Ref<T> GetInChildren() const {
    std::vector<Ref<T>> all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Visit([&](const GameObject& object) {
      if (Ref<T> match = object.Get<T>()) found.push_back(match);
    });
    return found;
  }

  // An object is shown when it and everything above it is active.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }

  // Placement in the parent's space. The box is `size` large around the position.
  Vec2 position() const { return local_.position; }
  Vec2 scale() const { return local_.scale; }
  float rotation() const { return local_.rotation; }
  Vec2 size() const { return size_; }
  void SetPosition(Vec2 position) { Change(local_.position, position); }
  void SetScale(Vec2 scale) { Change(local_.scale, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetRotation(float degrees) { Change(local_.rotation, degrees); }
  void SetSize(Vec2 size);
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().position; }
  void SetWorldPosition(Vec2 position);

  // The tint of the object's own sprite, or the colour of its text.
  Color color() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }

  // These hold for everything below the object too.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Change(alpha_, alpha); }
  bool takesTaps() const { return takes_taps_; }
  void SetTakesTaps(bool takes_taps) { takes_taps_ = takes_taps; }
  void SetClipsChildren(bool clips) { Change(clips_, clips); }
  // Unless an object further down sets its own.
  std::optional<Layer> layer() const { return layer_; }
  std::optional<int> depth() const { return depth_; }
  void SetLayer(Layer layer) { Change(layer_, std::optional(layer)); }
  void SetDepth(int depth) { Change(depth_, std::optional(depth)); }

  // Asks for a new picture if the object is in it.
  void Repaint() const;

 private:
  friend class Component;
  friend class DrawOrder;
  friend class Stage;
  friend class Tweens;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Repaint();
  }
  Stage& stage() const { return stage_; }
  void Attach(std::unique_ptr<Component> component);
  void Visit(const std::function<void(const GameObject&)>& visit) const;
  std::unique_ptr<GameObject> DetachFromParent();
  // Tells this object and those above it of widgets that have come or gone below.
  void CountWidgetsBelow(int change);
  void Build(const Action<Node>& build);
  void UpdateShown();
  void PropagateShown(std::vector<Ref<Component>>& affected);

  Stage& stage_;
  GameObject* parent_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Widget* widget_ = nullptr;
  TapArea* tap_area_ = nullptr;
  int widgets_below_ = 0;  // This object's own included, so that drawing can pass over the parts that show nothing.

  Transform local_;
  Vec2 size_;
  Color color_;
  float alpha_ = 1;
  std::optional<Layer> layer_;
  std::optional<int> depth_;
  bool active_ = true;
  bool shown_ = false;
  bool offstage_ = false;  // Being built or torn down.
  bool takes_taps_ = true;
  bool clips_ = false;
  bool scale_is_tweening_ = false;
};

}  // namespace quillory
