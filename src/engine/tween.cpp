/*
 * Each tween is stored as a function of progress from 0 to 1, so the list never knows what kind of
 * value it changes. The functions for single fields read the current value, bind it with the
 * target and a setter, and hand the result to Start. Run turns game time into laps, laps into
 * progress and progress into an eased share, then applies it. Ended tweens are only marked, and
 * leave the list when Run has finished its pass.
 */
#include "engine/tween.h"

#include "engine/app.h"

namespace quillory {
namespace {

// Every curve keeps 0 at 0 and 1 at 1, so a finished tween lands on its target. Halfway, at 0.5,
// In gives 0.25, Out 0.75 and InOut 0.5.
float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Linear: break;
  }
  return t;
}

// At 1.25 laps PingPong is on its way back at 0.75, Loop is at 0.25 of its second lap, and Once
// stays at 1.
float Progress(Repeat repeat, double laps) {
  switch (repeat) {
    case Repeat::PingPong: return static_cast<float>(1 - std::abs(std::fmod(laps, 2) - 1));
    case Repeat::Loop: return static_cast<float>(std::fmod(laps, 1));
    case Repeat::Once: break;
  }
  return static_cast<float>(std::min(laps, 1.0));
}

float Mix(float a, float b, float t) { return std::lerp(a, b, t); }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

template <class Value>
void TweenField(const Node& node, TweenKind kind, void (GameObject::*set)(Value), Value from, Value to, float seconds,
                Ease ease, Repeat repeat) {
  // The start value is copied here, once. Run checks that the node is alive before it calls this,
  // so the setter needs no check.
  App::Current().tweens().Start(node, kind, seconds, ease, repeat,
                                [=](float t) { (node.get()->*set)(Mix(from, to, t)); });
}

}  // namespace

void TweenPosition(const Node& node, Vec2 to, float seconds, Ease ease, Repeat repeat) {
  TweenField(node, TweenKind::Position, &GameObject::SetPosition, node->position(), to, seconds, ease, repeat);
}

void TweenScale(const Node& node, float to, float seconds, Ease ease, Repeat repeat) {
  // Both axes get the same target, so an uneven scale ends up even.
  TweenField<Vec2>(node, TweenKind::Scale, &GameObject::SetScale, node->scale(), {to, to}, seconds, ease, repeat);
}

void TweenRotation(const Node& node, float to, float seconds, Ease ease, Repeat repeat) {
  TweenField(node, TweenKind::Rotation, &GameObject::SetRotation, node->rotation(), to, seconds, ease, repeat);
}

void TweenAlpha(const Node& node, float to, float seconds, Ease ease, Repeat repeat) {
  TweenField(node, TweenKind::Alpha, &GameObject::SetAlpha, node->alpha(), to, seconds, ease, repeat);
}

void TweenColor(const Node& node, Color to, float seconds, Ease ease, Repeat repeat) {
  TweenField(node, TweenKind::Color, &GameObject::SetColor, node->color(), to, seconds, ease, repeat);
}

void TweenValue(const Node& node, double from, double to, float seconds, Action<double> apply, Ease ease) {
  App::Current().tweens().Start(node, TweenKind::Value, seconds, ease, Repeat::Once,
                                [=](float t) { apply(std::lerp(from, to, static_cast<double>(t))); });
}

void StopTween(const Node& node, TweenKind kind) { App::Current().tweens().Stop(node, kind); }

void Tweens::Start(const Node& node, TweenKind kind, float seconds, Ease ease, Repeat repeat, Action<float> apply) {
  // This must come before the flag is set below, because ending an older scale tween clears it.
  Stop(node, kind);
  // Nothing is queued for such a tween, which also keeps Run from dividing by zero.
  if (seconds <= 0) return apply(1);
  if (kind == TweenKind::Scale) node->scale_is_tweening_ = true;
  running_.push_back({node, kind, GameTime(), seconds, ease, repeat, std::move(apply)});
}

void Tweens::Stop(const Node& node, TweenKind kind) {
  for (Tween& tween : running_) {
    if (!tween.over && tween.kind == kind && tween.node && tween.node == node) End(tween);
  }
}

void Tweens::End(Tween& tween) {
  // The entry stays in the list because the callers are still looping over it. They have also
  // checked that the node is alive, which the lines below rely on.
  tween.over = true;
  if (tween.kind != TweenKind::Scale) return;
  // At rest the object is drawn sharp for its new size.
  tween.node->scale_is_tweening_ = false;
  tween.node->Repaint();
}

void Tweens::Run() {
  constexpr double kTolerance = 1e-5;  // Seconds; a tween ends in the same frame as a wait of its length.
  const double now = GameTime() + kTolerance;
  // An applied function may start or stop tweens. Appending to a std::list leaves this loop's
  // references valid.
  for (Tween& tween : running_) {
    if (tween.over || !tween.node) continue;
    const double laps = (now - tween.start) / tween.seconds;
    // Ending comes before the last value is applied. If that call starts another scale tween, its
    // flag is not cleared afterwards.
    if (tween.repeat == Repeat::Once && laps >= 1) End(tween);
    Guarded(tween.node->name(), [&] { tween.apply(Eased(tween.ease, Progress(tween.repeat, laps))); });
  }
  running_.remove_if([](const Tween& tween) { return tween.over || !tween.node; });
}

}  // namespace quillory
