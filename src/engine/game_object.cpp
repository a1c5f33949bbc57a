/*
 * Keeps a tree of objects in which parents own their children, and keeps two values in step with
 * it: whether an object is shown, and how many widgets lie in its subtree. SetActive, SetParent
 * and Build all go through UpdateShown, which first updates the flags downwards and then tells the
 * components. Widget counts are carried upwards whenever a widget is attached or a subtree moves.
 */
#include "engine/game_object.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/widget.h"

namespace quillory {

GameObject::GameObject(Stage& stage, GameObject* parent, std::string name)
    : stage_(stage), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

GameObject::~GameObject() {
  // The object and all its components expire before any of them is freed.
  Expire();
  for (const auto& component : components_) component->Expire();
}

std::vector<Node> GameObject::Children() const {
  std::vector<Node> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Node GameObject::AddChild(std::string name, Vec2 position, Vec2 size) {
  // Held by pointer, so the object stays where it is when the list of children grows.
  GameObject& child = *children_.emplace_back(std::make_unique<GameObject>(stage_, this, std::move(name)));
  child.local_.position = position;
  child.size_ = size;
  return &child;
}

Node GameObject::Instantiate(const Template& recipe) {
  // Thrown before a child is added, so the tree is left unchanged.
  if (!recipe) throw std::logic_error("the template \"" + recipe.name + "\" is not set");
  Node copy = AddChild(recipe.name);
  copy->Build(recipe.build);
  return copy;
}

void GameObject::Build(const Action<Node>& build) {
  // While this is set the object counts as hidden, so components added by `build` are not shown
  // until the second UpdateShown, when the whole object stands.
  offstage_ = true;
  UpdateShown();
  build(this);
  offstage_ = false;
  UpdateShown();
}

void GameObject::CountWidgetsBelow(int change) {
  for (GameObject* object = this; object; object = object->parent_) object->widgets_below_ += change;
}

// Searched from the end, where an object that goes with many siblings, such as the rows of a list taken down last
// first, is found at once and leaves without moving the others.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  // Must come before the parent changes. Moving a subtree with 3 widgets takes 3 from every object
  // above it here, and SetParent adds 3 along the new line.
  parent_->CountWidgetsBelow(-widgets_below_);
  auto& siblings = parent_->children_;
  const auto slot = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& s) { return s.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*slot);
  // A reverse iterator's base() is one place further on, hence the step before converting.
  siblings.erase(std::next(slot).base());
  return self;
}

void GameObject::SetParent(const Node& parent) {
  for (const GameObject* above = &*parent; above; above = above->parent_) {
    // Otherwise the subtree would own itself and hang loose from the tree.
    if (above == this) throw std::logic_error("\"" + name_ + "\" cannot be put under itself");
  }
  // If the object is shown both before and after the move, UpdateShown finds no change and asks
  // for no picture, so it is asked for here.
  Repaint();
  std::unique_ptr<GameObject> self = DetachFromParent();
  parent_ = parent.get();
  parent_->children_.push_back(std::move(self));
  parent_->CountWidgetsBelow(widgets_below_);
  UpdateShown();
}

void GameObject::SetParentInPlace(const Node& parent) {
  // Only the position is kept; scale and rotation stay as they were relative to the parent.
  const Vec2 place = WorldPosition();
  SetParent(parent);
  SetWorldPosition(place);
}

Node GameObject::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // Goes to the bottom of one child before looking at the next, so a deep match can come before
    // a later sibling.
    if (Node deeper = child->Find(name)) return deeper;
  }
  return nullptr;
}

void GameObject::KeepAcrossScenes() { SetParent(stage_.lasting()); }

void GameObject::Destroy(float delay) { stage_.DestroyLater(this, delay); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  // Only the first widget raises the count, though `widget_` moves on to the latest one.
  if (auto* widget = dynamic_cast<Widget*>(&added); widget && !std::exchange(widget_, widget)) CountWidgetsBelow(1);
  if (auto* area = dynamic_cast<TapArea*>(&added)) tap_area_ = area;
  Repaint();
  added.FollowObject();
}

void GameObject::Visit(const std::function<void(const GameObject&)>& visit) const {
  visit(*this);
  for (const auto& child : children_) child->Visit(visit);
}

void GameObject::SetActive(bool active) {
  active_ = active;
  UpdateShown();
}

// The whole subtree changes before any component hears of it, so each one sees a tree that is consistent.
void GameObject::UpdateShown() {
  std::vector<Ref<Component>> affected;
  const auto tell_affected = [&] {
    // The list is emptied before anyone is told, and its Refs are tested one by one, as a callback
    // may destroy components still waiting their turn.
    for (const Ref<Component>& component : std::exchange(affected, {})) {
      if (component) component->FollowObject();
    }
  };
  // Shown again from inside an OnDisable: those who have not yet heard of the hiding, which has ended their routines,
  // hear of it first.
  if (!shown_ && active_ && !offstage_) {
    Visit([&](const GameObject& object) {
      for (const auto& component : object.components_) {
        if (component->enabled_) affected.emplace_back(component.get());
      }
    });
    tell_affected();
  }
  PropagateShown(affected);
  tell_affected();
}

void GameObject::PropagateShown(std::vector<Ref<Component>>& affected) {
  const bool shown = active_ && !offstage_ && (!parent_ || parent_->shown_);
  // Nothing below can have changed either, so hiding something under a hidden parent ends here.
  if (shown == shown_) return;
  shown_ = shown;
  stage_.Repaint();
  for (const auto& component : components_) {
    // A count still shows that the object was hidden when it is shown again before the component
    // hears of it.
    if (!shown) ++component->times_hidden_;
    affected.emplace_back(component.get());
  }
  // Comes last, as the children read this object's `shown_`.
  for (const auto& child : children_) child->PropagateShown(affected);
}

void GameObject::SetSize(Vec2 size) {
  Change(size_, size);
  // Runs even when the size is unchanged, and reaches direct children only. OnParentResized must
  // not add or remove objects or components in these lists while they are being walked.
  for (const auto& child : children_) {
    for (const auto& component : child->components_) component->OnParentResized();
  }
}

Transform GameObject::WorldTransform() const { return parent_ ? parent_->WorldTransform().Then(local_) : local_; }

void GameObject::SetWorldPosition(Vec2 position) {
  // The local position is measured in the parent's space, so the world point is taken back through
  // the parent's transform.
  SetPosition(parent_ ? parent_->WorldTransform().Invert(position) : position);
}

void GameObject::Repaint() const {
  if (shown_) stage_.Repaint();
}

}  // namespace quillory
