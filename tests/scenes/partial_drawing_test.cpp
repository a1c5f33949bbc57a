// A picture that is painted again only where it changed is the picture painted whole, all through a game.
#include "engine/drawing/offscreen.h"
#include "engine/probe.h"
#include "engine/stage.h"
#include "sim/game_watcher.h"
#include "sim/person.h"
#include "sim/play.h"

namespace quillory::sim {
namespace {

constexpr int kFramesOfPlay = 900;
// A part left unpainted stays wrong until something is drawn over it, so a look at every third picture finds it.
constexpr int kPicturesPerComparison = 3;

struct Game {
  std::string name;
  PlayOptions options;
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

class PartialDrawing : public testing::TestWithParam<Game> {};

TEST_P(PartialDrawing, PaintsWhatAWholePictureWould) {
  const std::unique_ptr<Device> device = OpenGame(GetParam().options);
  const Bitmap first = device->Screenshot();
  Offscreen whole(first.width, first.height, device->app().assets());
  whole.renderer().SetRedrawsEverything(true);
  GameWatcher watcher(*device, {});
  Person person(*device, GetParam().options.seed);
  int drawn = 0, compared = 0;
  for (int frame = 0; frame < kFramesOfPlay && !watcher.ShowsResult(); ++frame) {
    person.Play(*watcher.game());
    device->Frame();
    watcher.Look();
    if (!device->app().stage().TakeRepaint()) continue;
    device->screen().renderer().Draw(device->app());
    if (++drawn % kPicturesPerComparison != 0) continue;
    whole.renderer().Draw(device->app());
    const std::string difference = Difference(device->screen().Pixels(), whole.Pixels());
    ASSERT_EQ(difference, "") << "at frame " << device->app().frame();
    ++compared;
  }
  EXPECT_GT(compared, kFramesOfPlay / kPicturesPerComparison / 4);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PartialDrawing,
                         testing::Values(Game{"Ludo", {.game = "ludo", .seats = 4, .computers = 3, .seed = 3}},
                                         Game{"Pipquest", {.game = "pipquest", .computers = 1, .seed = 5}},
                                         Game{"Snakes", {.game = "snakes", .seats = 4, .seed = 6}},
                                         Game{"Indian", {.game = "indian", .seats = 4, .seed = 7}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillory::sim
