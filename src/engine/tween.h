// Tweens: smooth changes of an object's values, in game time.
//
// An object carries at most one tween of each kind. Starting one replaces the running one and begins from the current
// value; a tween of 0 s sets the value at once; a value set directly while its tween runs is overwritten.
#pragma once

#include <list>

#include "engine/component.h"
#include "engine/geometry.h"

namespace quillory {

enum class Ease { Linear, In, Out, InOut };
// PingPong runs back and forth, and Loop starts over, until the tween is replaced or stopped.
enum class Repeat { Once, PingPong, Loop };
enum class TweenKind { Position, Scale, Rotation, Alpha, Color, Value };

void TweenPosition(const Node& node, Vec2 to, float seconds, Ease = Ease::Linear, Repeat = Repeat::Once);
void TweenScale(const Node& node, float to, float seconds, Ease = Ease::Linear, Repeat = Repeat::Once);
void TweenRotation(const Node& node, float to, float seconds, Ease = Ease::Linear, Repeat = Repeat::Once);
void TweenAlpha(const Node& node, float to, float seconds, Ease = Ease::Linear, Repeat = Repeat::Once);
void TweenColor(const Node& node, Color to, float seconds, Ease = Ease::Linear, Repeat = Repeat::Once);
// Hands each value on the way to `apply`, for as long as the object lives.
void TweenValue(const Node& node, double from, double to, float seconds, Action<double> apply, Ease = Ease::Linear);
// Leaves the value where it is.
void StopTween(const Node& node, TweenKind kind);

// The running tweens of one device.
class Tweens {
 public:
  // `apply` gets the eased progress, 0 to 1.
  void Start(const Node& node, TweenKind kind, float seconds, Ease ease, Repeat repeat, Action<float> apply);
  void Stop(const Node& node, TweenKind kind);
  void Run();

 private:
  struct Tween {
    Node node;
    TweenKind kind;
    double start;
    float seconds;
    Ease ease;
    Repeat repeat;
    Action<float> apply;
    bool over = false;
  };
  static void End(Tween& tween);

  std::list<Tween> running_;
};

}  // namespace quillory
