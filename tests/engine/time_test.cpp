// Routines, delayed calls and tweens.
#include "engine/probe.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Time = EngineTest;

// Checks when routines resume, when delayed calls are made and what tweens have reached, by
// running the device for exact stretches of time. Most routines here are this one: a callback, a
// wait, then another callback. The parameters are taken by value because a coroutine outlives the
// call that starts it, and references to the caller's temporaries would dangle after the wait.
// Owners are probes, whose hiding or destruction ends what they have started.
Routine Around(Wait wait, Action<> before, Action<> after) {
  before();
  co_await wait;
  after();
}

TEST_F(Time, ARoutineRunsAtOnceAndAWaitOfNothingLastsOneFrame) {
  const Ref<Probe> owner = RunningProbe("A");
  // A call with no delay starts the routines from within a frame. "begun" comes before "returned"
  // as StartRoutine runs up to the first wait, and the end of that same frame comes before the
  // wait of no seconds is over.
  owner->Invoke("Begin", 0, [&] {
    owner->StartRoutine(Around(Seconds(0), Noting("begun"), Noting("next frame")));
    owner->StartRoutine(Around(
        EndOfFrame(), [] {}, Noting("end of frame")));
    notes.push_back("returned");
  });
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("begun", "returned", "end of frame"));
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("next frame"));
}

TEST_F(Time, ARoutineEndsWithItsOwnerAlsoFromInside) {
  const std::map<std::string, Action<Node>> endings{
      {"hidden", [](Node node) { node->Hide(); }},
      {"hidden and shown", [](Node node) { node->Hide(), node->Show(); }},
      {"parent hidden", [](Node node) { node->parent()->Hide(); }},
      {"destroyed", [](Node node) { node->Destroy(); }},
  };
  for (const auto& [name, ending] : endings) {
    for (const bool from_inside : {false, true}) {
      const Ref<Probe> owner = AddProbe(scene()->AddChild("Parent"), "A");
      const Action<> end = std::bind(ending, owner->node());
      // From inside, the ending happens before the routine reaches its wait; otherwise it comes
      // after, while the routine is waiting. Neither may go on, even if the owner is shown again
      // at once.
      owner->StartRoutine(Around(
          Seconds(0.1f), from_inside ? end : [] {}, Noting("went on")));
      if (!from_inside) end();
      device.Run(1);
      EXPECT_THAT(TakeNotes(), testing::Not(testing::Contains("went on")))
          << name << (from_inside ? " from inside" : "");
    }
  }
}

TEST_F(Time, ARoutinesLocalsEndWhileItsOwnerIsStillThere) {
  const Ref<Probe> owner = RunningProbe("A");
  // A shared pointer runs its deleter even when it holds null, so this one merely reports the
  // moment at which its last copy goes.
  std::shared_ptr<void> local(nullptr, [&](void*) { notes.push_back(owner ? "in time" : "too late"); });
  // Moved into the callback, so that the routine alone keeps it alive; a copy left in the test
  // would hold the note back until the end.
  owner->StartRoutine(Around(
      Seconds(5), [] {}, [local = std::move(local)] {}));
  owner->node()->Destroy();
  device.Run(0.1);
  EXPECT_THAT(notes, testing::Contains("in time"));
}

TEST_F(Time, ARoutineDoesNotBeginOnAHiddenOwnerAndReportsWhatItThrows) {
  const Ref<Probe> owner = RunningProbe("A");
  owner->StartRoutine(Around(
      NextFrame(), [] {}, [] { throw std::runtime_error("oops"); }));
  EXPECT_THAT([&] { device.Frame(); }, ThrowsMessage<sim::Failure>(HasSubstr("\"A\": oops")));
  owner->Hide();
  // Not even the part before the wait runs, so "begun" is missing.
  owner->StartRoutine(Around(NextFrame(), Noting("begun"), [] {}));
  EXPECT_THAT(notes, ElementsAre("A disable"));
}

TEST_F(Time, DelayedCallsAreCancelledByNameAndOwnerAndEndWithTheOwner) {
  const Ref<Probe> a = RunningProbe("A"), b = RunningProbe("B");
  a->Invoke("Ring", 0.2f, Noting("a rings"));
  a->InvokeRepeating("Ring", 0.3f, 0.1f, Noting("a rings again"));
  a->Invoke("Knock", 0.3f, Noting("a knocks"));
  b->Invoke("Ring", 0.29f, Noting("b rings"));
  b->Invoke("Ring", 2, Noting("b rings late"));
  // Takes away both of this owner's calls of that name, the single and the repeating one, but
  // neither of the other's.
  a->CancelInvoke("Ring");
  EXPECT_FALSE(a->IsInvoking("Ring"));
  EXPECT_TRUE(b->IsInvoking("Ring"));
  // Unlike a routine, a delayed call survives the hiding of its owner, so the knock still comes at
  // 0.3. Destruction does end calls: "B" goes after 1 second, before its late ring.
  a->Hide();
  b->node()->Destroy(1);
  device.Run(3);
  EXPECT_THAT(notes, ElementsAre("A disable", "b rings", "a knocks", "B disable", "B destroy"));
}

TEST_F(Time, ARepeatingCallKeepsItsRateAboveTheFrameRateAndMayCancelItself) {
  const Ref<Probe> owner = RunningProbe("A");
  int calls = 0;
  // 200 calls a second over 60 frames means three or four in one frame. Call 301 is due at 1.505
  // seconds and falls into a frame in which 302 and 303 are due as well; cancelling must drop
  // those too.
  owner->InvokeRepeating("Tick", 0.005f, 0.005f, [&] {
    if (++calls == 301) owner->CancelInvoke("Tick");
  });
  device.Run(1);
  EXPECT_EQ(calls, 200);
  device.Run(1);
  EXPECT_EQ(calls, 301);
}

TEST_F(Time, WaitsCallsAndTweensFollowTheTimeScaleAndALongFrameIsCapped) {
  const Ref<Probe> owner = RunningProbe("A");
  device.app().SetTimeScale(2);
  owner->StartRoutine(Around(
      Seconds(1), [] {}, Noting("waited")));
  owner->Invoke("Call", 1, Noting("called"));
  TweenPosition(owner->node(), {100, 0}, 1);
  // At double speed one second of game time takes half a second. This stops a frame short of it.
  device.Run(0.5 - sim::kFrameSeconds);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_LT(owner->node()->position().x, 100);
  device.Frame();
  // Within a frame, delayed calls come before waiting routines.
  EXPECT_THAT(notes, ElementsAre("called", "waited"));
  EXPECT_EQ(owner->node()->position().x, 100);

  device.Frame(30);
  EXPECT_FLOAT_EQ(FrameTime(), 0.2f);
}

TEST_F(Time, ATweenReplacesItsOwnKindFromTheCurrentValue) {
  const Node node = scene()->AddChild("Token");
  TweenPosition(node, {100, 0}, 1);
  TweenAlpha(node, 0, 1);
  device.Run(0.5);
  // Starts from 50, where the first tween has got to, so a quarter of the way to 0 is 37.5. The
  // fade is of another kind and goes on.
  TweenPosition(node, {0, 0}, 1);
  // A running tween overrides this: it goes by its own start and time, and so is at 0.25 after
  // three quarters of its length.
  node->SetAlpha(1);
  device.Run(0.25);
  EXPECT_NEAR(node->position().x, 37.5, 0.01);
  EXPECT_NEAR(node->alpha(), 0.25, 0.01);

  // With no length the value is set at once, and the position tween still running is dropped, or
  // it would move the node on.
  TweenPosition(node, {7, 7}, 0);
  EXPECT_EQ(node->position(), (Vec2{7, 7}));
  StopTween(node, TweenKind::Alpha);
  device.Run(1);
  EXPECT_EQ(node->position(), (Vec2{7, 7}));
  EXPECT_NEAR(node->alpha(), 0.25, 0.01);
}

TEST_F(Time, TweensEaseAndPingPongUntilTheirObjectIsGone) {
  const Node eased = scene()->AddChild("Eased"), swinging = scene()->AddChild("Swinging");
  TweenPosition(eased, {100, 0}, 1, Ease::In);
  TweenScale(swinging, 2, 0.5f, Ease::InOut, Repeat::PingPong);
  device.Run(0.5);
  // Easing in has covered a quarter of the way at half the time.
  EXPECT_NEAR(eased->position().x, 25, 0.01);
  // Each way takes half a second, so the scale is at one of its ends at each look.
  for (const float scale : {2.f, 1.f, 2.f, 1.f}) {
    EXPECT_NEAR(swinging->scale().x, scale, 0.01);
    device.Run(0.5);
  }
  swinging->Destroy();
  EXPECT_NO_THROW(device.Run(0.5));
}

TEST_F(Time, ALabelCountsFromTheNumberItShows) {
  const Ref<Label> label = scene()->AddChild("Coins")->Add<Label>();
  label->SetText("700");
  // The start is read from the text shown, 700, and the count may go down: halfway to 500 is 600.
  label->CountTo(500, 1);
  device.Run(0.5);
  EXPECT_EQ(label->text(), "600");
  device.Run(0.5);
  EXPECT_EQ(label->text(), "500");
}

}  // namespace
}  // namespace quillory
