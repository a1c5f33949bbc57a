/*
 * Host events are queued as closures, and Dispatch runs them in order of arrival, so each pointer
 * event is tested against the scene as the events before it left it. A press either stays a
 * possible tap or turns into a drag, and LetGo ends both. Keys go to the newest shield, else to
 * the focused text input, else to the list that KeyPressed reads until the next Dispatch.
 */
#include "engine/input.h"

#include "engine/app.h"
#include "engine/drawing/draw_order.h"
#include "engine/stage.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/text_input.h"

namespace quillory {
namespace {

// A finger that moves farther than this over something draggable is dragging, not tapping.
constexpr float kDragDistance = 24;

template <class Handler, class... Args>
void Tell(const Ref<TapArea>& area, Handler TapArea::*slot, Args... args) {
  if (!area) return;
  const Handler handler = area.get()->*slot;  // A copy, as it may replace itself.
  if (handler) Guarded(area->name(), [&] { handler(args...); });
}

// The search starts at the area's own node, so an area with onDrag finds itself before those
// around it. Wheel events use the same search and also need an onDrag to be found.
Ref<TapArea> DraggableAround(const Ref<TapArea>& area) {
  for (Node node = area ? area->node() : nullptr; node; node = node->parent()) {
    if (Ref<TapArea> around = node->Get<TapArea>(); around && around->onDrag) return around;
  }
  return nullptr;
}

}  // namespace

bool KeyPressed(Key key) {
  const std::vector<Key>& keys = App::Current().input().pressed_keys_;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::PointerDown(Vec2 point) {
  queue_.push_back([this, point] { OnDown(point); });
}

void Input::PointerMove(Vec2 point) {
  queue_.push_back([this, point] { OnMove(point); });
}

void Input::PointerUp(Vec2 point) {
  queue_.push_back([this, point] { OnUp(point); });
}

void Input::Wheel(Vec2 point, float notches) {
  queue_.push_back([this, point, notches] { Tell(DraggableAround(TopmostAt(point)), &TapArea::onWheel, notches); });
}

void Input::PressKey(Key key) {
  queue_.push_back([this, key] { OnKey(key); });
}

void Input::TypeText(std::string text) {
  queue_.push_back([this, text = std::move(text)] {
    if (focus_ && shields_.empty()) focus_->Insert(text);
  });
}

void Input::Dispatch() {
  pressed_keys_.clear();
  // The queue is emptied before the loop, so events that a handler adds wait for the next Dispatch
  // and do not disturb this one.
  for (const Action<>& event : std::exchange(queue_, {})) {
    Guarded("input", event);
    // A screen that this event opened binds its buttons before the next event can reach them.
    stage_.RunStarts();
  }
}

void Input::Cancel() {
  queue_.clear();
  LetGo();
}

void Input::LetGo() {
  // Must come before pressed_ is cleared, as SetSunk tells pressed_.
  SetSunk(false);
  Hover(nullptr);
  Tell(dragged_, &TapArea::onDragEnd);
  is_down_ = false;
  pressed_ = dragged_ = last_lift_listener_ = nullptr;
}

Ref<TapArea> Input::TopmostAt(Vec2 point) const { return DrawOrder::TopmostTapArea(*stage_.root(), point); }

void Input::OnDown(Vec2 point) {
  // Ends a gesture whose lift has not come, so that a new press starts from a clean state.
  LetGo();
  is_down_ = true;
  down_at_ = last_at_ = point;
  pressed_ = TopmostAt(point);
  SetSunk(true);
  Hover(pressed_);
}

void Input::OnMove(Vec2 point) {
  if (!is_down_) return;
  // The straight distance from the press counts: (18, 18) is about 25.5 and starts a drag, (15,
  // 15) is about 21.2 and does not. With nothing draggable around, the press stays a possible tap
  // however far it moves.
  if (!dragged_ && (point - down_at_).Length() > kDragDistance && (dragged_ = DraggableAround(pressed_))) {
    SetSunk(false);
    pressed_ = nullptr;
  }
  // last_at_ still holds the point of the press at first, so the first onDrag also gets the
  // distance covered before the drag began.
  if (dragged_) return Tell(dragged_, &TapArea::onDrag, point - std::exchange(last_at_, point));
  const Ref<TapArea> under = TopmostAt(point);
  SetSunk(under == pressed_);
  Hover(under);
}

void Input::OnUp(Vec2 point) {
  if (!is_down_) return;
  // Brings hovered_ up to the point of the lift, which decides below whether this was a tap.
  OnMove(point);
  const Ref<TapArea> tapped = pressed_ == hovered_ ? pressed_ : nullptr;
  const Ref<TapArea> lift_listener = last_lift_listener_;
  // Clears the gesture before onLift and onTap run, hence the copies above. Handlers called on the
  // way may hide an area, so IsShown is asked just before each call.
  LetGo();
  if (lift_listener && lift_listener->IsShown()) Tell(lift_listener, &TapArea::onLift);
  if (tapped && tapped->IsShown()) Tell(tapped, &TapArea::onTap, tapped->node());
}

void Input::Hover(const Ref<TapArea>& area) {
  if (area == hovered_) return;
  Tell(std::exchange(hovered_, area), &TapArea::onExit);
  // Stays set when the finger moves on to an area without onLift, so the last listener passed is
  // still told of the lift.
  if (area && area->onLift) last_lift_listener_ = area;
  Tell(area, &TapArea::onEnter);
}

void Input::SetSunk(bool sunk) {
  if (sunk != std::exchange(is_sunk_, sunk)) Tell(pressed_, &TapArea::onPress, sunk);
}

void Input::OnKey(Key key) {
  if (!shields_.empty()) {
    // The action is copied, as it may hide the shield and so change shields_. Other keys are
    // dropped here.
    if (const Action<> on_back = shields_.back()->onBack; on_back && key == Key::Back) on_back();
  } else if (focus_ && key != Key::Back) {
    focus_->Edit(key);
  } else {
    pressed_keys_.push_back(key);
  }
}

void KeyShield::OnEnable() { App::Current().input().shields_.emplace_back(this); }

void KeyShield::OnDisable() { std::erase(App::Current().input().shields_, Ref<KeyShield>(this)); }

}  // namespace quillory
