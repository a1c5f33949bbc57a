/*
 * Dragging, the wheel, coasting and changes of size all go through SetOffset, which keeps the
 * offset in range and moves the content and the thumb. Drag also measures a speed, with which
 * Coast goes on after the finger lifts. The counter `flings_` goes up with each new input, and a
 * coast stops once its own number is out of date.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/app.h"
#include "engine/widgets/tap_area.h"

namespace quillory {
namespace {

constexpr float kWheelStep = 125;     // Units a notch.
constexpr double kRestSeconds = 0.1;  // A finger or wheel that has been still for so long is at rest.
constexpr float kFrictionPerSecond = 4;
constexpr float kSlowestCoast = 30;  // Units a second.
constexpr float kFastestCoast = 5000;

}  // namespace

Ref<ScrollView> ScrollView::Create(const Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node window = parent->AddChild(std::move(name), position, size);
  window->SetClipsChildren(true);
  Ref<ScrollView> view = window->Add<ScrollView>();
  view->content_ = window->AddChild("Content", {0, size.y / 2});

  Ref<TapArea> area = window->Add<TapArea>();
  area->onDrag = view->Bind(&ScrollView::Drag);
  area->onWheel = view->Bind(&ScrollView::TurnWheel);
  area->onDragEnd = [view] {
    view->is_dragged_ = false;
    // A finger that rested before it lifted starts no coast.
    if (GameTime() - view->last_drag_time_ < kRestSeconds) view->StartRoutine(view->Coast(++view->flings_));
  };
  return view;
}

void ScrollView::SetContentHeight(float height, float content_origin) {
  content_height_ = height;
  content_origin_ = content_origin;
  // Shorter content may have put the old offset out of range.
  SetOffset(offset_);
}

// Never below 0, as std::clamp needs its bounds in order.
float ScrollView::MaxOffset() const { return std::max(0.f, content_height_ - object().size().y); }

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
  content_->SetPosition({0, object().size().y / 2 - content_origin_ + offset_});
  if (!thumb_) return;
  thumb_->SetActive(MaxOffset() > 0);
  const float share = MaxOffset() > 0 ? offset_ / MaxOffset() : 0;
  const float travel = object().size().y - thumb_->size().y;
  // A window 400 high with a thumb of 80 leaves a travel of 320, so the thumb goes from 160 above
  // the window's centre to 160 below it.
  thumb_->SetPosition({thumb_->position().x, object().position().y + travel * (0.5f - share)});
}

void ScrollView::SetThumb(Node thumb) {
  thumb_ = std::move(thumb);
  SetOffset(offset_);
}

bool ScrollView::IsDragging() const { return is_dragged_ || GameTime() < wheel_until_; }

void ScrollView::Drag(Vec2 step) {
  // A new drag forgets the speed of the one before.
  if (!std::exchange(is_dragged_, true)) speed_ = 0;
  ++flings_;
  // Returning before the time is noted lets a finger that moves only sideways count as at rest.
  if (step.y == 0) return;
  SetOffset(offset_ + step.y);
  // Two steps in one frame have no time between them, so a frame's length is the least that
  // counts.
  const double seconds = std::max<double>(GameTime() - std::exchange(last_drag_time_, GameTime()), FrameTime());
  // Averaging evens out jumps: steps at 500 units a second raise the speed from 0 to 250, then
  // 375.
  if (seconds > 0) speed_ = std::lerp(speed_, static_cast<float>(step.y / seconds), 0.5f);
}

void ScrollView::TurnWheel(float notches) {
  ++flings_;
  wheel_until_ = GameTime() + kRestSeconds;
  SetOffset(offset_ - notches * kWheelStep);
}

Routine ScrollView::Coast(int fling) {
  float speed = std::clamp(speed_, -kFastestCoast, kFastestCoast);
  while (std::abs(speed) > kSlowestCoast) {
    co_await NextFrame();
    // Input may have come during the wait, so this is checked before the content moves.
    if (fling != flings_) break;
    SetOffset(offset_ + speed * FrameTime());
    // The exponential makes the slowdown independent of the frame rate. Even the fastest coast
    // ends after about 1.3 s.
    speed *= std::exp(-kFrictionPerSecond * FrameTime());
  }
}

}  // namespace quillory
