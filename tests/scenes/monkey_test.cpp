// The whole game under random inputs, and the monkey's eye for a dead end.
#include "sim/monkey.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/stage.h"
#include "engine/widgets/tap_area.h"
#include "sim/menu_walk.h"

namespace quillory::sim {
namespace {

// What a monkey complains of on a device that `sabotage` works on before every frame.
std::string ComplaintAbout(const std::function<void(Device&)>& sabotage) {
  // The loop ends at the first Failure, whose words are returned, or after 3600 seconds on the
  // party's clock with an empty text, which no caller's expected beginning matches.
  Party party(1);
  MonkeyTally tally;
  MonkeyTroop troop{party, tally};
  Device& device = party.Add({});
  ReachMainMenu(device);
  Monkey monkey(device, 1, troop, {});
  try {
    while (party.Seconds() < 3600) {
      sabotage(device);
      party.Step();
      monkey.AfterFrame();
    }
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

TEST(Monkey, GetsEverywhereAndBreaksNothing) {
  MonkeyTally tally;
  // The seeds share one tally, so a scene or an online game need only turn up under one of the
  // twelve.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) ASSERT_NO_THROW(RunMonkeys(seed, tally)) << "seed " << seed;
  const std::set<std::string> scenes{Constants::kSplashScene, Constants::kMainMenuScene, Constants::kLudoScene,
                                     Constants::kSnakesScene};
  EXPECT_EQ(tally.scenes, scenes);
  EXPECT_GT(tally.results, 0);
  EXPECT_GT(tally.onlineGames, 0);
  EXPECT_GT(tally.removals, 0);
}

TEST(Monkey, RepeatsFromItsSeed) {
  const auto trace = [] {
    std::ostringstream out;
    MonkeyTally tally;
    RunMonkeys(13, tally, &out);
    return out.str() + tally.ToJson();
  };
  // Comparing inside EXPECT_TRUE keeps both whole traces out of the failure message.
  EXPECT_TRUE(trace() == trace());
}

TEST(Monkey, NoticesAScreenWithNoWayOut) {
  const std::string complaint = ComplaintAbout([](Device& device) {
    // The sabotage runs before every frame, so without this check a new wall would be added each
    // time.
    if (device.app().Find("Wall")) return;
    const Node wall = device.app().stage().lasting()->AddChild("Wall", {}, kCanvasSize * 2);
    wall->SetLayer(Layer::Alert);
    wall->Add<TapArea>();
  });
  EXPECT_TRUE(complaint.starts_with("no way leads")) << complaint;
}

TEST(Monkey, NoticesAGameInWhichNobodyCanAct) {
  const std::string complaint = ComplaintAbout([](Device& device) {
    // The game is looked up on every tenth frame only; on the others the reference stays null and
    // nobody is retired. Retiring whoever is selected, again and again, leaves the game with
    // nobody to act.
    const Ref<BoardGame> game = device.app().frame() % 10 == 0 ? device.FindComponent<BoardGame>() : nullptr;
    if (game && game->SelectedPlayer) game->SelectedPlayer->Retire();
  });
  EXPECT_TRUE(complaint.starts_with("nothing has happened")) << complaint;
}

}  // namespace
}  // namespace quillory::sim
