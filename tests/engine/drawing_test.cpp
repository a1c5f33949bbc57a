// What reaches the screen, judged by its pixels.
#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/drawing/offscreen.h"
#include "engine/probe.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kNothing = 0;
constexpr Viewport kView{{540, 960}};

class Drawing : public EngineTest {
 protected:
  Drawing() {
    device.app().assets().DefineSprite("TestSquare", [] {
      return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><path d="M0 0h8v8H0z" fill="#fff"/></svg>)";
    });
  }

  // 200 units square.
  static Node AddSquare(const Node& parent, std::uint32_t rgb, Vec2 position = {}) {
    const Node node = parent->AddChild("Square", position, {200, 200});
    node->Add<Sprite>()->SetSprite("TestSquare");
    node->SetColor(Color::Hex(rgb));
    return node;
  }

  Ref<Label> AddText(Vec2 box, const TextStyle& style = {}) {
    const Ref<Label> label = scene()->AddChild("Label", {}, box)->Add<Label>();
    label->SetStyle(style);
    return label;
  }

  std::uint32_t ColorAt(Vec2 point) {
    const Bitmap picture = device.Screenshot();
    const Vec2 pixel = kView.ToPixels(point);
    return picture.pixels.at(static_cast<int>(pixel.y) * picture.width + static_cast<int>(pixel.x)) & 0xFFFFFF;
  }

  // Of the box around the middle of the canvas that holds all that is drawn, in canvas units.
  Vec2 InkSize() {
    const Bitmap picture = device.Screenshot();
    Vec2 reach;
    for (int i = 0; i < picture.width * picture.height; ++i) {
      if ((picture.pixels[i] & 0xFFFFFF) == kNothing) continue;
      const Vec2 point = kView.ToCanvas({i % picture.width + 0.5f, static_cast<float>(i / picture.width) + 0.5f});
      reach = {std::max(reach.x, std::abs(point.x)), std::max(reach.y, std::abs(point.y))};
    }
    return reach * 2;
  }
};

TEST_F(Drawing, ObjectsLieByLayerThenDepthThenTreeOrderAndInheritBoth) {
  const Node group = scene()->AddChild("Group");
  AddSquare(group, kRed);
  const Node green = AddSquare(scene(), kGreen);
  AddSquare(scene(), kBlue);
  EXPECT_EQ(ColorAt({}), kBlue);
  green->SetDepth(1);
  EXPECT_EQ(ColorAt({}), kGreen);
  group->SetLayer(Layer::Foreground);
  EXPECT_EQ(ColorAt({}), kRed);
  group->Hide();
  EXPECT_EQ(ColorAt({}), kGreen);
}

TEST_F(Drawing, AGroupPlacesFadesAndClipsWhatIsBelowIt) {
  const Node group = scene()->AddChild("Group", {}, {700, 700});
  AddSquare(group, kRed, {300, 0});
  group->SetRotation(90);
  EXPECT_EQ(ColorAt({0, 380}), kRed);
  EXPECT_EQ(ColorAt({300, 0}), kNothing);
  group->SetClipsChildren(true);
  group->SetAlpha(0.5f);
  EXPECT_EQ(ColorAt({0, 380}), kNothing);
  EXPECT_NEAR(ColorAt({0, 300}) >> 16, 128, 2);
}

TEST_F(Drawing, AFillRunsClockwiseFromTheTop) {
  AddSquare(scene(), kRed)->Get<Sprite>()->SetFill(0.25f);
  EXPECT_THAT((std::vector{ColorAt({50, 50}), ColorAt({50, -50}), ColorAt({-50, 50})}),
              ElementsAre(kRed, kNothing, kNothing));
}

TEST_F(Drawing, OnlyAChangeThatCanBeSeenAsksForANewPicture) {
  const Node shown = AddSquare(scene(), kRed), hidden = AddSquare(scene(), kBlue);
  const Ref<Label> label = AddText({300, 80});
  label->SetText("700");
  hidden->Hide();
  const auto repaints = [&](const Action<>& change) {
    device.app().stage().TakeRepaint();
    change();
    device.Run(0.1);
    return device.app().stage().TakeRepaint();
  };
  EXPECT_FALSE(repaints([&] { TweenScale(hidden, 2, 1, Ease::Linear, Repeat::PingPong); }));
  EXPECT_FALSE(repaints([&] { shown->SetPosition({}), shown->Show(), label->SetText("700"); }));
  EXPECT_TRUE(repaints([&] { label->SetText("630"); }));
  EXPECT_TRUE(repaints([&] { shown->SetPosition({1, 0}); }));
  EXPECT_TRUE(repaints([&] { shown->SetParent(label->node()); }));
  EXPECT_TRUE(repaints([&] { shown->Destroy(); }));
}

TEST_F(Drawing, NoTextSpillsOutOfItsBox) {
  constexpr Vec2 kBox{300, 120};
  constexpr float kEdgeSmoothing = 6;
  std::string many_words, many_lines;
  for (int i = 0; i < 300; ++i) many_words += "word ", many_lines += "line\n";
  const struct {
    std::string text;
    bool fits;
  } cases[] = {{"Play with your friends", true}, {"العب مع الأصدقاء", true},
               {"दोस्तों के साथ खेलें 🎲", true},       {many_words, false},
               {std::string(500, 'W'), false},   {many_lines, false}};
  const Ref<Label> label = AddText(kBox);
  for (const TextStyle& style : {TextStyle(), TextStyle().Wrapped(), TextStyle().Aligned(Align::Right).FromTop()}) {
    for (const auto& [text, fits] : cases) {
      SCOPED_TRACE(text.substr(0, 12) + (style.wraps ? ", wrapped" : ""));
      label->SetStyle(style);
      label->SetText(text);
      const Vec2 ink = InkSize();
      EXPECT_GT(ink.x, 0);
      EXPECT_LE(ink.x, kBox.x + kEdgeSmoothing);
      EXPECT_LE(ink.y, kBox.y + kEdgeSmoothing);
      EXPECT_EQ(device.CheckText().overflowing.empty(), fits);
      EXPECT_THAT(device.CheckText().withMissingGlyphs, IsEmpty());
    }
  }
}

TEST_F(Drawing, MarkupAndBrokenUtf8ArePlainText) {
  const Ref<Label> label = AddText({1000, 100});
  label->SetText("x");
  const float one_letter = InkSize().x;
  label->SetText("<span color='red'>x</span>");
  EXPECT_GT(InkSize().x, 10 * one_letter);

  label->SetText(std::string_view("x\xC3\0\xFFx", 5));
  EXPECT_EQ(label->text(), "x\uFFFD\uFFFD\uFFFDx");
  EXPECT_GT(InkSize().x, 3 * one_letter);
}

TEST_F(Drawing, APieceOfTextHasItsOwnColour) {
  AddText({1000, 300}, {.size = 200})->SetPieces({{"■"}, {"■", Color::Hex(kGreen)}});
  const float quarter = InkSize().x / 4;
  EXPECT_EQ(ColorAt({-quarter, 0}), 0xFFFFFFu);
  EXPECT_EQ(ColorAt({quarter, 0}), kGreen);
}

TEST_F(Drawing, APicturePaintedAgainOnlyWhereItChangedIsThePicturePaintedWhole) {
  // Fine checks, which show any difference in how a stretched copy samples its texture.
  device.app().assets().DefineSprite("TestChecks", [] {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><path fill="#fff" d=")";
    for (int row = 0; row < 64; ++row) {
      for (int column = row % 2; column < 64; column += 2) svg += fmt::format("M{} {}h1v1h-1z", column, row);
    }
    return svg + R"("/></svg>)";
  });
  const Node checks = scene()->AddChild("Checks", {-100, 0}, {640, 640});
  checks->Add<Sprite>()->SetSprite("TestChecks");
  checks->SetColor(Color::Hex(kGreen));
  TweenScale(checks, 1.3f, 1.7f, Ease::InOut, Repeat::PingPong);
  const Node walker = AddSquare(scene(), kRed, {-400, -300});
  TweenPosition(walker, {300, 350}, 1.1f, Ease::Linear, Repeat::PingPong);
  const Node spinner = AddSquare(scene(), kBlue, {250, -250});
  TweenRotation(spinner, 360, 2.3f, Ease::Linear, Repeat::Loop);
  const Node window = scene()->AddChild("Window", {200, 500}, {300, 200});
  window->SetClipsChildren(true);
  TweenPosition(AddSquare(window, kGreen, {-200, 0}), {200, 50}, 0.9f, Ease::Linear, Repeat::PingPong);
  const Ref<Label> label = AddText({600, 120}, {.size = 70});
  TweenAlpha(label->node(), 0.2f, 0.8f, Ease::Linear, Repeat::PingPong);
  // Turned labels, aligned to the left of their pivot, around it and to its right, along the top and the bottom edge,
  // clear of the rest. A short text to one side lies far from the pivot.
  struct Turned {
    float degrees;
    Vec2 position;
  };
  constexpr Turned kTurned[] = {{30, {-360, 800}},  {30, {0, 800}},     {30, {360, 800}},
                                {90, {-450, -760}}, {90, {-300, -760}}, {90, {-150, -760}},
                                {270, {150, -760}}, {270, {300, -760}}, {270, {450, -760}}};
  std::vector<Ref<Label>> turned;
  for (int i = 0; i < std::ssize(kTurned); ++i) {
    turned.push_back(
        AddText({300, 60}, TextStyle{.size = 40}.Aligned(std::array{Align::Left, Align::Centre, Align::Right}[i % 3])));
    turned.back()->node()->SetPosition(kTurned[i].position);
    turned.back()->node()->SetRotation(kTurned[i].degrees);
  }
  TweenRotation(turned[2]->node(), 30 + 360, 3.1f, Ease::Linear, Repeat::Loop);  // And every angle between.

  Offscreen whole(540, 960, device.app().assets());
  whole.renderer().SetRedrawsEverything(true);
  for (int frame = 0; frame < 240; ++frame) {
    SCOPED_TRACE(frame);
    if (frame % 40 == 10) label->SetText(fmt::format("{} coins", frame));
    for (const Ref<Label>& each : turned) {
      if (frame % 30 == 5) each->SetText(frame % 60 == 5 ? "7" : fmt::format("{} coins", frame));
    }
    if (frame % 50 == 25) walker->SetDepth(walker->depth() == 0 ? -1 : 0);
    if (frame % 70 == 35) spinner->IsActive() ? spinner->Hide() : spinner->Show();
    if (frame == 200) checks->SetLayer(Layer::Foreground);
    device.Frame();
    whole.renderer().Draw(device.app());
    ASSERT_EQ(Difference(device.Screenshot(), whole.Pixels()), "");
  }
}

TEST_F(Drawing, LayoutsPassOverHiddenChildrenAndAnchorsFollowTheirParent) {
  const Node parent = scene()->AddChild("Parent", {}, {400, 400});
  const Node a = AddSquare(parent, kRed), hidden = AddSquare(parent, kRed), b = AddSquare(parent, kRed);
  hidden->Hide();
  const Ref<Grid> grid = parent->Add<Grid>();
  grid->columns = 2;
  grid->cellSize = {100, 100};
  grid->spacing = {20, 20};
  grid->Reposition();
  EXPECT_THAT((std::vector{a->position(), b->position()}), ElementsAre(Vec2{-60, 0}, Vec2{60, 0}));
  parent->Add<Table>()->Reposition();
  EXPECT_THAT((std::vector{a->position(), b->position()}), ElementsAre(Vec2{0, 100}, Vec2{0, -100}));

  a->Add<Anchor>()->Pin({1, 1}, {1, 1}, {-10, 0});
  parent->SetSize({1000, 600});
  EXPECT_EQ(a->position(), (Vec2{390, 200}));
}

}  // namespace
}  // namespace quillory
