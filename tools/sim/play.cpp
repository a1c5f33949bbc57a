/*
 * Takes a game from its options to its result. OpenGame brings a new device to the game's scene,
 * and PlayOn then repeats one round: the person acts, the device runs a frame, the watcher looks.
 * The public functions differ in the condition that ends this loop and in what the watcher
 * reports. Online matches branch off to PlayOnlineMatch before a device is opened here.
 */
#include "sim/play.h"

#include <ostream>

#include "base/settings.h"
#include "indian/indian_set_up.h"
#include "platform/localization.h"
#include "sim/game_watcher.h"
#include "sim/menu_walk.h"
#include "sim/online_match.h"
#include "sim/person.h"

namespace quillory::sim {
namespace {

// A name that is neither of the two fast styles gives Classic, without complaint.
PipquestStyle StyleNamed(const std::string& name) {
  return name == "superfast"     ? PipquestStyle::SuperFast
         : name == "fastforward" ? PipquestStyle::FastForward
                                 : PipquestStyle::Classic;
}

// No menu leads to Indian Ludo, so it is opened as the command line opens it.
std::unique_ptr<Device> OpenIndianLudo(const PlayOptions& options, const std::string& language) {
  const auto set_up = [options, language](App&) {
    if (!language.empty() && !Service<Localization>().SetCurrentLanguage(language))
      throw Failure("there is no language \"" + language + "\"");
    // Whether there are computers is enough here, since CheckOptions accepts no number but 0 or
    // one less than the seats.
    SetUpIndianLudo(options.seats, options.computers > 0);
  };
  return std::make_unique<Device>(
      Device::Options{.seed = options.seed, .scene = Constants::kIndianScene, .prepare = set_up});
}

void PlayOn(Device& device, GameWatcher& watcher, std::uint64_t seed, const std::function<bool()>& condition) {
  // The person's seed is drawn from the inverted seed, so that their choices do not follow the
  // same random sequence as a device opened with the seed itself.
  Person person(device, Random(~seed).Next());
  while (!condition()) {
    // Tested after the condition, so a caller that waits for the result leaves the loop before
    // this can throw. It also guards the use of the game below.
    if (!watcher.game() || watcher.ShowsResult()) throw Failure("the game has ended too soon");
    person.Play(*watcher.game());
    device.Frame();
    watcher.Look();
  }
}

}  // namespace

void CheckOptions(const PlayOptions& options) {
  const auto require = [](bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(complaint);
  };
  // With four seats, 0 and 3 pass, while 1 and 2 are refused.
  require(options.computers == 0 || options.computers == options.seats - 1,
          "--computers is 0, or one less than --seats");
  require(options.game != "pipquest" || options.seats == 2, "Pipquest is a game of two");
  require(options.game != "online" || options.computers == 0, "an online match has no computer players");
  // dropoutAfterSeconds is not looked at: it is 60 by default and would make every run without
  // --enet fail.
  const bool is_line_set = options.oneWayMs > 0 || options.jitterMs > 0 || options.lossPercent > 0 ||
                           options.duplicationPercent > 0 || options.dropoutSeconds > 0;
  require(options.enet || !is_line_set, "the line's options are for --enet");
  require(!options.enet || options.game == "online", "--enet is for online matches");
  // Their stalls and cuts are the in-memory line's; over ENet the relay makes the line bad.
  require(!options.enet || (!options.chaos && options.delayMs == 0), "--enet takes neither --chaos nor --delay");
  // Keeps the delay from falling below zero: 40 ms one way with a jitter of 30 gives 10 to 70.
  require(options.jitterMs <= options.oneWayMs, "--jitter is no more than --one-way");
  // Each dropout must end before the next begins; 0 means that it is not repeated.
  require(options.dropoutEverySeconds == 0 || options.dropoutEverySeconds > options.dropoutSeconds,
          "--dropout-every is longer than --dropout");
  // "all" has to be ruled out first, because std::stoi throws std::invalid_argument for a word
  // that does not begin with a number.
  require(options.dropoutSeat == "all" || std::stoi(options.dropoutSeat) <= options.seats,
          "--dropout-seat names one of the seats");
}

std::unique_ptr<Device> OpenGame(const PlayOptions& options, const std::string& language) {
  if (options.game == "indian") return OpenIndianLudo(options, language);
  // Which board comes next depends on the games played before in this run.
  const auto vary_board = [seed = options.seed](App&) {
    // Seed 8 advances the board twice and seed 6 not at all, so six seeds in a row give each count
    // from 0 to 5.
    for (std::uint64_t game = 0; game < seed % 6; ++game) Settings::get().AdvanceSnakesBoard();
  };
  auto device = std::make_unique<Device>(Device::Options{.seed = options.seed, .prepare = vary_board});
  ReachMainMenu(*device, "Maya", language);
  const int variant = Random(options.seed).Below(static_cast<int>(kSeatColors.size()));
  const auto game = options.game == "snakes" ? GameKind::Snakes : GameKind::Ludo;
  if (options.game == "pipquest") {
    StartPipquest(*device, StyleNamed(options.style), options.computers > 0);
  } else if (options.computers > 0) {
    StartComputerGame(*device, game, kSeatColors[variant], options.computers);
  } else {
    StartLocalGame(*device, game, options.seats, variant);
  }
  return device;
}

void PlayGame(const PlayOptions& options, std::ostream& out) {
  if (options.game == "online") return PlayOnlineMatch(options, out);
  const std::unique_ptr<Device> device = OpenGame(options);
  GameWatcher watcher(*device, {&out, options.game, options.seed, options.trace});
  PlayOn(*device, watcher, options.seed, [&] { return watcher.ShowsResult(); });
  out << Json{{"event", "end"}, {"order", watcher.order()}, {"frames", device->app().frame()}}.dump() << '\n';
}

void PlayUntil(Device& device, const std::function<bool()>& condition, std::uint64_t seed) {
  GameWatcher watcher(device, {});
  PlayOn(device, watcher, seed, condition);
}

void PlayToResult(Device& device, std::uint64_t seed) {
  GameWatcher watcher(device, {});
  PlayOn(device, watcher, seed, [&] { return watcher.ShowsResult(); });
}

}  // namespace quillory::sim
