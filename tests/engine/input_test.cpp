// Taps, drags, keys and typed text.
#include "engine/probe.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/tap_area.h"
#include "engine/widgets/text_input.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds tap areas in an empty scene, feeds the device touches, wheel turns, keys and text, and
// compares the notes that the callbacks leave, in their order. Taking the notes also empties them,
// so each expectation covers only what came since the last one. Input is handled in frames, which
// is why tests that call the input directly run a frame before they look. PlainLine is tested
// without a device.
class Touching : public EngineTest {
 protected:
  // 200 units square; a tap notes its name.
  Ref<TapArea> AddArea(const Node& parent, const std::string& name, Vec2 position = {}) {
    // The area is centred on its position, so by default it reaches from -100 to 100 both ways.
    const Ref<TapArea> area = parent->AddChild(name, position, {200, 200})->Add<TapArea>();
    area->onTap = Noting(name);
    return area;
  }
  Notes TapAt(Vec2 point) {
    device.TapAt(point);
    return TakeNotes();
  }
  Input& input() { return device.app().input(); }
};

TEST_F(Touching, ATapGoesToTheTopmostAreaThatTakesIt) {
  // All four lie on one spot. The layer decides first, then the depth, then the tree order, in
  // which "late" follows "early" because its group was added later. Each step below takes the
  // current winner out and so uncovers the next rule.
  const Ref<TapArea> layered = AddArea(scene(), "layered"), deep = AddArea(scene(), "deep");
  const Ref<TapArea> early = AddArea(scene(), "early"), late = AddArea(scene()->AddChild("Group"), "late");
  layered->node()->SetLayer(Layer::Foreground);
  deep->node()->SetDepth(5);
  EXPECT_THAT(TapAt({}), ElementsAre("layered"));
  layered->Hide();
  EXPECT_THAT(TapAt({}), ElementsAre("deep"));
  deep->enabled = false;
  EXPECT_THAT(TapAt({}), ElementsAre("late"));
  // Set on the parent, this also holds for the area below it.
  late->node()->parent()->SetTakesTaps(false);
  EXPECT_THAT(TapAt({}), ElementsAre("early"));

  // An area without a callback still takes the tap. The panel covers x from 0 to 200, so 50 is
  // lost on it while -50 reaches "early".
  scene()->AddChild("Panel", {100, 0}, {200, 200})->Add<TapArea>();
  EXPECT_THAT(TapAt({50, 0}), IsEmpty());
  EXPECT_THAT(TapAt({-50, 0}), ElementsAre("early"));
}

TEST_F(Touching, AnAreaIsWhereItsTurnedAndScaledParentPutsIt) {
  const Node board = scene()->AddChild("Board");
  // Scaled by 0.5 and turned by 90 degrees, (600, 0) lands at (0, 300), and the cell is 100 units
  // wide there. So (40, 340) lies inside, and (60, 300) is 10 units past the edge.
  AddArea(board, "cell", {600, 0});
  board->SetRotation(90);
  board->SetScale(0.5f);
  EXPECT_THAT(TapAt({40, 340}), ElementsAre("cell"));
  EXPECT_THAT(TapAt({60, 300}), IsEmpty());
}

TEST_F(Touching, ATapIsTestedAgainAtReleaseAndTheButtonAlwaysRises) {
  // What happens between press and release. The lift callback runs before the tap is decided, so
  // an area that it hides gets no tap either.
  const std::map<std::string, Action<Ref<TapArea>>> meanwhile{
      {"hidden", [](auto area) { area->Hide(); }},
      {"switched off", [](auto area) { area->enabled = false; }},
      {"moved away",
       [](auto area) {
         area->node()->SetPosition({400, 0});
       }},
      {"covered", [&](auto) { AddArea(scene(), "cover"); }},
      {"hidden by the lift", [](auto area) { area->onLift = [area] { area->Hide(); }; }},
      {"minimised", [&](auto) { device.app().SetInBackground(true), device.app().SetInBackground(false); }},
  };
  for (const auto& [name, change] : meanwhile) {
    // A new scene for each case, or the cover and the buttons of earlier cases would lie over this
    // one.
    device.OpenScene([](Node) {});
    const Ref<TapArea> area = AddArea(scene(), "button");
    area->onPress = [&](bool pressed) { notes.push_back(pressed ? "sunk" : "risen"); };
    area->onLift = [] {};
    input().PointerDown({});
    device.Frame();
    change(area);
    input().PointerUp({});
    device.Frame();
    // A tap would add "button", so the exact list also shows that none came.
    EXPECT_THAT(TakeNotes(), ElementsAre("sunk", "risen")) << name;
  }
}

TEST_F(Touching, WhatWasTouchedOnTheWayToTheBackgroundIsForgotten) {
  AddArea(scene(), "button")->onPress = Noting("pressed");
  // No frame runs between this press and the background, so it is still waiting when it is
  // dropped.
  input().PointerDown({});
  device.app().SetInBackground(true);
  device.Frame();
  device.Touch({});
  device.app().SetInBackground(false);
  device.Frame();
  EXPECT_THAT(notes, IsEmpty());

  // Coming back and tapping may fall into one frame.
  device.app().SetInBackground(true);
  device.app().SetInBackground(false);
  // The press callback leaves notes of its own, hence Contains and not an exact list.
  EXPECT_THAT(TapAt({}), testing::Contains("button"));
}

TEST_F(Touching, ADraggedFingerEntersAndLeavesAreasAndTheLastOneHearsTheLift) {
  for (const auto& [name, x] : {std::pair<std::string, float>{"a", 0}, {"b", 300}}) {
    const Ref<TapArea> dot = AddArea(scene(), name, {x, 0});
    dot->onEnter = Noting("enter " + name);
    dot->onExit = Noting("exit " + name);
    dot->onLift = Noting("lift " + name);
  }
  // The areas end at 100 and begin at 200, so the finger crosses a gap. It is lifted far from
  // both, and "b" hears that after its exit because it was entered last.
  device.Drag({{0, 0}, {300, 0}, {300, 500}});
  EXPECT_THAT(notes, ElementsAre("enter a", "exit a", "enter b", "exit b", "lift b"));
}

TEST_F(Touching, AScrollViewClipsItsRowsAndTurnsADragOrTheWheelIntoScrolling) {
  const Ref<ScrollView> view = ScrollView::Create(scene(), "List", {}, {400, 400});
  // Content hangs from the view's top edge at y 200: row 0 is centred at 100, row 1 at -100, and
  // row 2 at -300, outside the view.
  for (int row = 0; row < 10; ++row) AddArea(view->content(), std::to_string(row), {0, -100 - 200.f * row});
  view->SetContentHeight(2000);
  EXPECT_THAT(TapAt({0, -300}), IsEmpty());
  device.Drag({{0, -100}, {0, -90}});
  EXPECT_THAT(TakeNotes(), ElementsAre("1")) << "a shaky finger still taps";

  // One move of 200 units and then ten points of rest, so no speed is left at the release and the
  // offset is exactly 200.
  std::vector<Vec2> drag_and_rest(12, {0, 100});
  drag_and_rest.front() = {0, -100};
  device.Drag(drag_and_rest);
  device.Run(1);
  EXPECT_EQ(view->offset(), 200);
  EXPECT_THAT(TapAt({0, -100}), ElementsAre("2"));

  // The finger itself moves 150 units, which would end at 350; the rest has to come from coasting.
  device.Drag({{0, -100}, {0, -50}, {0, 0}, {0, 50}});
  device.Run(3);
  EXPECT_GT(view->offset(), 500) << "a fling coasts on";

  // Both turns overshoot and stop at the ends: 2000 of content less 400 of view leaves 1600.
  for (const auto& [notches, offset] : {std::pair{-100.f, 1600.f}, {100.f, 0.f}}) {
    input().Wheel({}, notches);
    device.Frame();
    EXPECT_EQ(view->offset(), offset);
  }
}

TEST_F(Touching, AKeyLastsOneFrameAndAShieldKeepsItFromTheScene) {
  device.Press(Key::Back);
  EXPECT_TRUE(KeyPressed(Key::Back));
  device.Frame();
  EXPECT_FALSE(KeyPressed(Key::Back));

  for (const std::string name : {"lower", "upper"}) {
    const Ref<KeyShield> shield = scene()->AddChild(name)->Add<KeyShield>();
    // Each shield hides itself when it gets Back, so the second Back reaches the one below. The
    // name is copied, as the loop's variable is gone by then.
    shield->onBack = [=, this] { notes.push_back(name), shield->Hide(); };
  }
  for (const Key key : {Key::Space, Key::Back, Key::Back}) {
    device.Press(key);
    EXPECT_FALSE(KeyPressed(key));
  }
  EXPECT_THAT(notes, ElementsAre("upper", "lower"));
  device.Press(Key::Space);
  EXPECT_TRUE(KeyPressed(Key::Space));
}

// What is typed or pasted as a name, or sent as one, shows as it is written, with nothing that turns or breaks the
// line.
TEST(PlainLine, KeepsEveryScriptAndDropsWhatIsNotShown) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the text after the embedded zero. Of the escape sequence only the control
  // byte goes, so "[1m" stays as ordinary characters.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\u202Eevil", "evil"},
      {"two\nlines\r\n\t", "twolines"},
      {"a\0b\x01\x1B[1m\x7F"sv, "ab[1m"},
      {"\u0085\u009B\u2028\u2029", ""},
      {"\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069\u200E\u200F\u061C\u200B\u2060\uFEFF", ""},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainLine(text), plain) << text;
  // Joiners, variation selectors and tag characters are invisible by themselves but change how
  // their neighbours are drawn, so dropping everything invisible would damage these. Spaces at the
  // ends and in a row stay too.
  for (const std::string_view kept :
       {"مايا", "מאיה", "माया", "क्\u200Dष", "می\u200Cخواهم", "மாயா", "ßİǆ", "  Ann  Lee ", "👨\u200D👩\u200D👧", "❤\uFE0F",
        "👍🏽", "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F"}) {
    EXPECT_EQ(PlainLine(kept), kept);
  }
}

TEST_F(Touching, ATextInputEditsWholeCharactersWhileItHasTheKeyboard) {
  const Node field = AddArea(scene(), "Field")->node();
  const Ref<TextInput> text = field->Add<TextInput>();
  text->label = field->Add<Label>();
  text->onSubmit = Noting("submitted");
  device.Type("unheard");
  device.Tap(field);
  // Leaves "aЖ😀b" with the cursor at the end. Left and Backspace remove the whole emoji, Backspace
  // at the start does nothing, Delete takes the "a", and Right goes past "Ж", where the next text
  // enters. The stray byte becomes U+FFFD.
  device.Type("a\u202EЖ\n\u2066😀\u200Fb\u0085");
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right}) {
    device.Press(key);
  }
  device.Type("中\xFF");
  EXPECT_EQ(text->label->text(), "Ж中\uFFFDb");

  // Space belongs to the text and is kept from the scene, while Back still gets through.
  device.Press(Key::Space);
  EXPECT_FALSE(KeyPressed(Key::Space));
  device.Press(Key::Back);
  EXPECT_TRUE(KeyPressed(Key::Back));
  device.Press(Key::Enter);
  EXPECT_THAT(notes, ElementsAre("submitted"));

  // The value has a limit, so a huge paste cannot grow it without end.
  device.Type(std::string(100'000, 'x'));
  EXPECT_LT(text->value().size(), 1000u);
  field->Hide();
  EXPECT_FALSE(input().WantsText());
}

}  // namespace
}  // namespace quillory
