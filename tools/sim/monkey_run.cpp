#include "sim/monkey_run.h"

#include <list>

#include "sim/adverts.h"
#include "sim/monkey.h"

namespace quillory::sim {
namespace {

constexpr double kRunSeconds = 600;
constexpr std::array kFrameRates{20, 30, 60, 60, 60, 90};
constexpr std::array kDeviceCounts{1, 1, 1, 1, 1, 1, 2, 2, 3, 4};
constexpr std::array kLinkDelaysMs{0, 40, 400};

}  // namespace

std::string MonkeyTally::ToJson() const {
  const Json line{{"event", "end"},      {"runs", runs},
                  {"inputs", inputs},    {"scenes", scenes},
                  {"games", games},      {"online_games", onlineGames},
                  {"results", results},  {"online_results", onlineResults},
                  {"removals", removals}};
  return line.dump();
}

void RunMonkeys(std::uint64_t seed, MonkeyTally& tally, std::ostream* trace) {
  Random random(seed);
  Party party(seed);
  MonkeyTroop troop{party, tally, trace};
  std::list<Monkey> monkeys;
  const int devices = random.Pick(kDeviceCounts);
  for (int number = 0; number < devices; ++number) {
    Device::Options options{.seed = random.Next()};
    if (random.OneIn(3)) options.prepare = SwitchAdvertsOn;
    if (random.OneIn(8)) options.openingLink = AnyLink(random, troop.roomCode);
    Device& device = party.Add(std::move(options), 1.0 / random.Pick(kFrameRates));
    device.link().SetDelay({}, std::chrono::milliseconds(random.Pick(kLinkDelaysMs)));
    monkeys.emplace_back(device, random.Next(), troop, Monkey::Temper{number, devices > 1, random.OneIn(10)});
  }

  while (party.Seconds() < kRunSeconds) {
    const Device& stepped = party.Step();
    for (Monkey& monkey : monkeys) {
      if (&monkey.device() == &stepped) monkey.AfterFrame();
    }
  }
  ++tally.runs;
}

}  // namespace quillory::sim
