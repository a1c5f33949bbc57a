/*
 * Winds a snake from head to tail and draws it as SVG text. WindSnake tries a fixed set of wavy
 * lines, has Wave build each and Crowding price it, and keeps the cheapest. The spine it returns
 * goes to both DrawSnakeBody and DrawSnakeHead, which need the same `look` to match in colour.
 * Body turns a spine into flank coordinates, from which the outline and the marks are made. The
 * order in which shapes are joined matters throughout, since SVG paints later shapes over earlier
 * ones.
 */
#include "scenes/snake_drawing.h"

#include <array>
#include <limits>

#include "scenes/svg_shapes.h"

namespace quillory {
namespace {

using namespace svg;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSpineStep = 5;     // Units from one point of a spine to the next.
constexpr float kBendLength = 135;  // Of one swing to the side and back,
constexpr float kWidestSwing = 30;  // and how far that goes.
constexpr float kClearance = 52;    // What a spine would like to have round it.
constexpr float kBellyRadius = 17;
constexpr float kEdgeWidth = 3;
constexpr const char* kInk = "#2A2456";

enum class Pattern { Spots, Bands, Diamonds };
struct Skin {
  // Must have six hex digits, because DrawSnakeBody appends two more for the opacity.
  const char* light;
  const char* base;
  const char* dark;
  const char* marks;
  Pattern pattern;
};
constexpr std::array<Skin, 7> kSkins{{
    {"#8FE88A", "#3DBB4E", "#17702F", "#F4F58A", Pattern::Diamonds},
    {"#FF9A8F", "#F04E4E", "#9E1B28", "#FFE9C9", Pattern::Bands},
    {"#C9A2FF", "#9560EE", "#52279E", "#FFD95A", Pattern::Spots},
    {"#FFC37A", "#FF8A26", "#A84306", "#8A3A12", Pattern::Diamonds},
    {"#8CF0E4", "#1FBFB8", "#0B6C72", "#E6FFFA", Pattern::Spots},
    {"#FFB8D4", "#F772A8", "#A82863", "#FFF1F6", Pattern::Bands},
    {"#8FCCFF", "#3B92F2", "#174C96", "#FFE680", Pattern::Bands},
}};

// Looks past the last skin start again: with seven skins, look 9 gives skin 2.
const Skin& SkinOf(int look) { return kSkins[look % kSkins.size()]; }

// Divides by the length, so the vector must not be zero. Head and tail must therefore differ, and
// so must neighbouring points of a spine.
Vec2 Unit(Vec2 vector) { return vector * (1 / vector.Length()); }

// `swing` is how far each of the `bends` goes to the side, and `bow` how far the whole body does.
Spine Wave(Vec2 head, Vec2 tail, int bends, float swing, float bow) {
  constexpr int kFineSteps = 400;
  // Both sine terms vanish at t = 0 and t = 1, as `bends` is whole, so the curve starts on the
  // head and ends on the tail however far it swings.
  const Vec2 side = Unit(tail - head).Rotated(90);
  Spine spine{head};
  for (int step = 1; step < kFineSteps; ++step) {
    const float t = static_cast<float>(step) / kFineSteps;
    const Vec2 point = head + (tail - head) * t + side * (swing * std::sin(kPi * bends * t) + bow * std::sin(kPi * t));
    // The curve is walked in fine steps, and a point is kept once it is 5 units from the last one
    // kept. The gap thus exceeds 5 by less than one fine step.
    if ((point - spine.back()).Length() >= kSpineStep) spine.push_back(point);
  }
  // Moves the last kept point onto the tail instead of adding one, which might lie so close that
  // the heading there would be unsteady. The final gap can be longer than the others for it.
  spine.back() = tail;
  return spine;
}

// The lower the result, the better the line. Leaving the bounds costs 1000 a point, so that
// staying inside counts far more than keeping clear of a few obstacles.
float Crowding(const Spine& spine, std::span<const Vec2> obstacles, const Rect& bounds) {
  constexpr float kCostOfLeaving = 1000;
  float cost = 0;
  // Every third point is enough, as these lie about 15 units apart and the clearance is 52.
  for (size_t at = 0; at < spine.size(); at += 3) {
    if (!bounds.Contains(spine[at])) cost += kCostOfLeaving;
    for (const Vec2 obstacle : obstacles) {
      const Vec2 gap = spine[at] - obstacle;
      // Falls from 1 on the obstacle to 0 at 52 units: a gap of 26 costs 1 - 676 / 2704 = 0.75. An
      // obstacle listed several times costs as many times more.
      cost += std::max(0.f, 1 - (gap.x * gap.x + gap.y * gap.y) / (kClearance * kClearance));
    }
  }
  return cost;
}

// Coordinates on a snake: along its spine by point, and across it from -1 at one flank to 1 at the other.
class Body {
 public:
  explicit Body(const Spine& spine) : spine_(spine) {}

  int last() const { return static_cast<int>(spine_.size()) - 1; }

  // A slim neck, a full belly, and a long taper to a rounded tip.
  float Radius(int at) const {
    // Needs a spine of at least two points. At the head t = 0 gives 2 + 15 * 0.78 = 13.7, halfway
    // down the body it is about 15.1, and at the tip 2.
    const float t = static_cast<float>(at) / last();
    return 2 + (kBellyRadius - 2) * std::min(1.f, 0.78f + t) * (1 - t * t * t);
  }

  Vec2 Point(int at, float across) const {
    // The heading is taken between the two neighbours, which smooths the bends. At either end the
    // missing neighbour is replaced by the point itself; `at` must be on the spine.
    const Vec2 heading = Unit(spine_[std::min(at + 1, last())] - spine_[std::max(at - 1, 0)]);
    return spine_[at] + heading.Rotated(90) * (Radius(at) * across);
  }

  // The outline of a stretch of the body, `width` being the share of its girth.
  std::string Stretch(int from, int to, float width = 1) const {
    std::vector<Vec2> points;
    // Down one flank and back up the other, so that the points run round the outline without
    // crossing it.
    for (int at = from; at <= to; ++at) points.push_back(Point(at, width));
    for (int at = to; at >= from; --at) points.push_back(Point(at, -width));
    return Through(points) + "Z";
  }

 private:
  // Only a reference, so the spine must outlive the Body.
  const Spine& spine_;
};

std::string DrawMark(const Body& body, int at, bool is_odd, const Skin& skin) {
  switch (skin.pattern) {
    case Pattern::Spots: {
      // Neighbouring marks put their large spot on opposite sides, with the small one across from
      // it.
      const float side = is_odd ? 1 : -1;
      return Disc(body.Point(at, 0.3f * side), body.Radius(at) * 0.42f, skin.marks) +
             Disc(body.Point(at + 1, -0.55f * side), body.Radius(at) * 0.18f, skin.marks);
    }
    case Pattern::Bands:
      // The middle of the band lies one point nearer the tail than its ends on the flanks, which
      // makes a chevron. The outline needs no Z, as SVG closes a shape when filling it.
      return Fill(Through(std::array{body.Point(at - 1, 1), body.Point(at, 0), body.Point(at - 1, -1),
                                     body.Point(at + 1, -1), body.Point(at + 2, 0), body.Point(at + 1, 1)}),
                  skin.marks);
    case Pattern::Diamonds:
      return Fill(Through(std::array{body.Point(at - 2, 0), body.Point(at, 0.62f), body.Point(at + 2, 0),
                                     body.Point(at, -0.62f)}),
                  skin.marks);
  }
  return "";
}

}  // namespace

Spine WindSnake(Vec2 head, Vec2 tail, std::span<const Vec2> obstacles, const Rect& bounds) {
  const float length = (tail - head).Length();
  // A line of 700 units gets 5 or 6 bends. Their swings are min(30, 30.8) = 30 and about 25.7, so
  // short bends stay shallow.
  const int fewest_bends = std::max(2, static_cast<int>(length / kBendLength));
  Spine best;
  float least = std::numeric_limits<float>::max();
  for (const int bends : {fewest_bends, fewest_bends + 1}) {
    const float swing = std::min(kWidestSwing, 0.22f * length / bends);
    // Shares of the length: at 700 units the body bows by 0, 49 or 98 to either side. With two
    // bend counts and two sides that makes twenty candidates.
    for (const float bow : {0.f, -0.07f, 0.07f, -0.14f, 0.14f}) {
      for (const float side : {1.f, -1.f}) {
        Spine spine = Wave(head, tail, bends, swing * side, bow * length);
        const float cost = Crowding(spine, obstacles, bounds);
        // On a tie the earlier candidate stays, so fewer bends and a straighter body win.
        if (cost >= least) continue;
        least = cost;
        best = std::move(spine);
      }
    }
  }
  return best;
}

std::string DrawSnakeBody(const Spine& spine, int look) {
  constexpr int kPointsPerMark = 5;
  const Skin& skin = SkinOf(look);
  const Body body(spine);
  const std::string outline = body.Stretch(0, body.last());
  // Shadow, edge, skin and belly, from the bottom up. The edge is stroked at twice its width
  // because the skin then covers its inner half.
  std::string shapes = Placed(Fill(outline, "#2A245630"), {4, 7}) + Stroke(outline, skin.dark, 2 * kEdgeWidth) +
                       Fill(outline, skin.base) +
                       Fill(body.Stretch(0, body.last(), 0.55f), skin.light + std::string("70"));
  // Marks fall on points 7, 12, 17 and so on. The odd pitch makes `is_odd` alternate, and the
  // limits keep the points that DrawMark takes, from at - 2 to at + 2, on the spine.
  for (int at = kPointsPerMark + 2; at < body.last() - 3; at += kPointsPerMark) {
    shapes += DrawMark(body, at, at % 2 == 1, skin);
  }
  return shapes;
}

// The face looks at the player, and leans a little the way the neck comes.
std::string DrawSnakeHead(const Spine& spine, int look) {
  constexpr const char* kSkull = "M0-22C16-22 25-14 29-2C35 16 18 25 0 25C-18 25-35 16-29-2C-25-14-16-22 0-22Z";
  constexpr float kLeanDegrees = 24;
  const Skin& skin = SkinOf(look);
  // Needs at least seven points. A neck going straight right gives -24 degrees and an upright one
  // 0, so the face never turns over.
  const float lean = -Unit(spine[6] - spine[0]).x;
  const auto both_sides = [](auto draw) { return draw(-1.f) + draw(1.f); };

  std::string face = Placed(Fill(kSkull, "#2A245630"), {3, 5}) + Stroke(kSkull, skin.dark, 2 * kEdgeWidth);
  // The rims of the eyes go under the skull's fill, which hides them where they would cut across
  // the face.
  face += both_sides([&](float side) { return Disc({13 * side, -15}, 12.5f + kEdgeWidth, skin.dark); });
  face += Fill(kSkull, skin.base) + Ellipse({0, 10}, {23, 12}, skin.light);
  face += both_sides([&](float side) {
    // The pupils sit a little inward and down, mirrored, while the glints below are on the same
    // side in both eyes, as from one light.
    const Vec2 eye{13 * side, -14}, pupil = eye + Vec2{-1.5f * side, 1.5f};
    return Disc({eye.x, -15}, 12.5f, skin.base) + Ellipse(eye, {9.5f, 10.5f}, "#FFFFFF") + Disc(pupil, 5.6f, kInk) +
           Disc(pupil + Vec2{-1.8f, -2.2f}, 2, "#FFFFFF") + Ellipse({22 * side, 5}, {5, 3.5f}, "#FF5C8A80") +
           Disc({4 * side, 2}, 1.5f, skin.dark);
  });
  constexpr const char* kTongue = "M0 15V29L-5 35M0 29L5 35";
  face += Stroke(kTongue, "#FFFFFF", 7) + Stroke(kTongue, "#E5244B", 4);
  // Comes last to cover the root of the tongue. Even looks smile and odd ones open the mouth, so
  // looks 0 and 7 share a skin but not a face.
  face +=
      look % 2 == 0 ? Stroke("M-14 9Q0 21 14 9", kInk, 3.2f) : Fill("M-14 8Q0 13 14 8Q10 20 0 20Q-10 20-14 8Z", kInk);
  return Placed(face, spine.front(), kLeanDegrees * lean);
}

}  // namespace quillory
