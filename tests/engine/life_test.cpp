// The life of objects and components, and what keeps devices apart.
#include "engine/probe.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Life = EngineTest;

// Follows objects from building to destruction through the notes of their probes, whose exact
// order is the thing under test. Here "B" is added after "C" but wakes before it, being a child of
// "A": tree order counts, not the order of creation. Later tests change objects from within their
// own callbacks, replace scenes, and run a second device beside the first. Destruction and scene
// changes wait for the end of a frame, so many checks come in pairs, before and after one.
TEST_F(Life, ASceneIsBuiltWholeThenWakesInTreeOrderAndStartsBeforeItsFirstFrame) {
  device.OpenScene([&](Node root) {
    const Node parent = AddProbe(root, "A")->node();
    AddProbe(root, "C");
    AddProbe(parent, "B");
    AddProbe(root, "Hidden")->Hide();
    notes.push_back("built");
  });
  EXPECT_THAT(TakeNotes(), ElementsAre("built", "A wake", "A enable", "B wake", "B enable", "C wake", "C enable",
                                       "A start", "B start", "C start"));
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("A first frame", "B first frame", "C first frame"));
}

TEST_F(Life, WakeAndStartComeOnceAndStartOnlyWhileShown) {
  const Node node = scene()->Instantiate({"A", [&](Node made) { made->Add<Probe>(notes); }});
  EXPECT_THAT(TakeNotes(), ElementsAre("A wake", "A enable"));
  // Hidden before its first frame, so the start is put off until the object is shown again.
  node->Hide();
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("A disable"));
  node->Show();
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("A enable", "A start", "A first frame"));

  node->Hide();
  node->Show();
  device.Frame();
  EXPECT_THAT(TakeNotes(), ElementsAre("A disable", "A enable"));
  // Two of the four frames ran while it was shown. Hiding and showing it between frames costs
  // none.
  EXPECT_EQ(node->Get<Probe>()->frames, 2);
}

TEST_F(Life, AComponentMayHideItselfOrAnotherWhileTheSceneWakes) {
  device.OpenScene([&](Node root) {
    const Ref<Probe> a = AddProbe(root, "A"), b = AddProbe(root, "B");
    // "A" is hidden within its own wake, so it is never enabled and has no disable to hear. "B" is
    // hidden before its turn and does not even wake.
    a->on["wake"] = [=] {
      a->Hide();
      b->Hide();
    };
  });
  device.Frame();
  EXPECT_THAT(notes, ElementsAre("A wake"));
}

TEST_F(Life, AScreenShownAgainFromItsOwnDisableEnablesEveryComponentAnew) {
  const Ref<Probe> screen = RunningProbe("Screen");
  AddProbe(screen->node(), "Child");
  // Show runs inside Hide, before the child has been told of the hiding.
  screen->on["disable"] = [=] { screen->Show(); };
  notes.clear();
  screen->Hide();
  // Otherwise the handler would answer every later disable by showing the screen again.
  screen->on.clear();
  // The hiding has ended the child's routines, so it must hear of it to start them again.
  EXPECT_THAT(notes, ElementsAre("Screen disable", "Child disable", "Screen enable", "Child enable"));
}

TEST_F(Life, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandlesAndCallbacks) {
  const Ref<Probe> probe = RunningProbe("A");
  const Node node = probe->node(), child = node->AddChild("Child");
  auto callback = probe->Bind(Noting("called"));
  node->Destroy();
  // The second call changes nothing: one disable and one destroy are noted.
  node->Destroy();
  // Until the frame ends, the object is whole and the bound callback still runs. Afterwards the
  // same callback does nothing, so "called" is noted once.
  callback();
  EXPECT_TRUE(probe && child);

  device.Frame();
  callback();
  EXPECT_THAT(notes, ElementsAre("called", "A disable", "A destroy"));
  EXPECT_FALSE(probe || node || child);
  // Using an emptied handle throws instead of touching freed memory.
  EXPECT_THROW(node->name(), std::logic_error);
}

TEST_F(Life, ADelayedDestructionComesWithAWaitOfItsLength) {
  // These lengths are not exact in binary. At 60 frames a second 0.1 is 6 frames, so the object
  // must outlast the fifth and be gone after the sixth; a rounding error that builds up would
  // shift that by a frame.
  for (const float delay : {0.1f, 0.3f, 0.5f, 3.1f}) {
    const Node node = scene()->AddChild("Effect");
    node->Destroy(delay);
    device.Run(delay - sim::kFrameSeconds);
    EXPECT_TRUE(node) << delay;
    device.Frame();
    EXPECT_FALSE(node) << delay;
  }
}

TEST_F(Life, WhatANewSceneDestroysAsItStartsIsGoneBeforeTheFirstPicture) {
  Node sample;
  device.OpenScene([&](Node root) {
    sample = root->AddChild("Sample");
    AddProbe(root, "A")->on["start"] = [&] { sample->Destroy(); };
  });
  // No frame has been run here, so opening the scene has itself carried out the destruction.
  EXPECT_FALSE(sample);
}

TEST_F(Life, TheLastSceneAskedForReplacesAllButLastingObjectsAtTheEndOfTheFrame) {
  const Ref<Probe> passing = RunningProbe("Passing"), lasting = RunningProbe("Lasting");
  lasting->node()->KeepAcrossScenes();
  device.app().DefineScene("First", Noting("first built"));
  device.app().DefineScene("Second", Noting("second built"));
  device.app().LoadScene("First");
  device.app().LoadScene("Second");
  // The unknown name throws at once and leaves the earlier request for "Second" standing.
  EXPECT_THROW(device.app().LoadScene("Unknown"), std::invalid_argument);
  EXPECT_THAT(notes, IsEmpty());

  device.Frame();
  // The old scene is taken down before the new one is built, and "First" is never built at all.
  EXPECT_THAT(notes, ElementsAre("Passing disable", "Passing destroy", "second built"));
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting->IsShown());
}

TEST_F(Life, ASceneThatHasDestroyedItsOwnRootCanStillBeLeft) {
  scene()->Destroy();
  device.Frame();
  // This root is destroyed while the scene is still being built; the one above went at the end of
  // a frame.
  device.OpenScene([](Node root) { root->Destroy(); });
  device.Frame();
  device.Restart();
  EXPECT_TRUE(scene());
}

TEST_F(Life, ReparentingAppendsAtOnceAndFollowsTheNewParent) {
  const Ref<Probe> token = RunningProbe("Token");
  const Node cell = scene()->AddChild("Cell", {100, 0}), first = cell->AddChild("First");
  cell->SetScale(2);
  // The place on screen is kept: 0 seen from a parent at 100 with scale 2 is (0 - 100) / 2 = -50.
  // Both parents are shown, so nothing is disabled on the way.
  token->node()->SetParentInPlace(cell);
  EXPECT_THAT(cell->Children(), ElementsAre(first, token->node()));
  EXPECT_EQ(token->node()->position(), (Vec2{-50, 0}));
  EXPECT_THAT(notes, IsEmpty());

  first->Hide();
  // The new parent is hidden, so the disable comes within this call and not with the next frame.
  token->node()->SetParent(first);
  EXPECT_THAT(notes, ElementsAre("Token disable"));
  // The token is now below the cell, so this would close a loop in the tree.
  EXPECT_THROW(cell->SetParent(token->node()), std::logic_error);
}

TEST_F(Life, AnEscapedExceptionIsLoggedWithItsObjectAndTheFrameGoesOn) {
  AddProbe(scene(), "Faulty")->on["start"] = [] { throw std::runtime_error("oops"); };
  const Ref<Probe> next = AddProbe(scene(), "Next");
  EXPECT_THAT([&] { device.Frame(); }, ThrowsMessage<sim::Failure>(HasSubstr("\"Faulty\": oops")));
  // "Next" comes after the faulty object and still got its frame, although the failure is reported
  // to the caller.
  EXPECT_EQ(next->frames, 1);
}

TEST_F(Life, InTheBackgroundFramesAndPollingStop) {
  struct Network : Poller {
    void Poll() override { ++polls; }
    void PollInBackground() override { ++background_polls; }
    int polls = 0, background_polls = 0;
  };
  const Ref<Probe> probe = RunningProbe("A");
  const Network& network = State<Network>();
  const double time = GameTime();
  device.app().SetInBackground(true);
  // Repeating the state is ignored, so blur and pause are noted once each.
  device.app().SetInBackground(true);
  device.Run(1);
  EXPECT_EQ(GameTime(), time);
  EXPECT_EQ(probe->frames, 1);
  EXPECT_EQ(network.polls, 0);
  // One call for each of the 60 frames in a second, while game time and the probe stand still.
  EXPECT_EQ(network.background_polls, 60);

  device.app().SetInBackground(false);
  device.Frame();
  EXPECT_THAT(notes, ElementsAre("A blur", "A pause", "A focus", "A resume"));
  EXPECT_EQ(network.polls, 1);
}

TEST_F(Life, AComponentWithoutPerFrameWorkIsCalledOnceOnly) {
  struct Idle : Component {
    void OnFrame() override {
      ++calls;
      // Reaching the base version ends the calls, so a component that needs every frame must not
      // call it.
      Component::OnFrame();
    }
    int calls = 0;
  };
  const Ref<Idle> idle = scene()->Add<Idle>();
  device.Run(1);
  EXPECT_EQ(idle->calls, 1);
}

TEST_F(Life, DevicesShareNothingAndRepeatFromTheirSeed) {
  struct Counter {
    int value = 0;
  };
  struct Single : Component, Published<Single> {
    void OnWake() override { Publish(this); }
  };
  scene()->Add<Single>();
  State<Counter>().value = 5;
  device.app().SetTimeScale(2);
  const std::uint64_t first_draw = Rng().Next();
  {
    // While the twin lives, State, Rng and GameTime refer to it, and once it is gone they refer to
    // the outer device again. The default seed is the same for both, hence the same first draw.
    sim::Device twin({.scene = ""});
    EXPECT_EQ(State<Counter>().value, 0);
    EXPECT_FALSE(Single::Instance());
    EXPECT_EQ(Rng().Next(), first_draw);
    twin.Run(1);
    // The outer device runs at double speed; the twin must not take that over.
    EXPECT_NEAR(GameTime(), 1, 1e-6);
    EXPECT_NE(sim::Device({.seed = 2, .scene = ""}).app().random().Next(), first_draw);
  }
  EXPECT_EQ(device.app().time(), 0);
  EXPECT_EQ(State<Counter>().value, 5);
  EXPECT_TRUE(Single::Instance());
}

}  // namespace
}  // namespace quillory
