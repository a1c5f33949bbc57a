// quillory-sim: the test driver's commands. Each prints one JSON object a line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "sim/attack.h"
#include "sim/bench.h"
#include "sim/crowd_cases.h"
#include "sim/load.h"
#include "sim/monkey_run.h"
#include "sim/play.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Runs `count` seeds from `first` on; a failure names its seed.
void ForEachSeed(std::uint64_t first, int count, const std::function<void(std::uint64_t)>& run) {
  for (std::uint64_t seed = first; seed < first + count; ++seed) {
    try {
      run(seed);
    } catch (const std::exception& error) {
      throw Failure("seed " + std::to_string(seed) + ": " + error.what());
    }
  }
}

void AddPlay(CLI::App& program) {
  const auto options = std::make_shared<PlayOptions>();
  const auto games = std::make_shared<int>(1);
  CLI::App& command = *program.add_subcommand("play", "Plays whole games, from the splash screen to the result");
  command.add_option("GAME", options->game)
      ->required()
      ->check(CLI::IsMember({"ludo", "pipquest", "snakes", "indian", "online"}));
  const CLI::Option* seats = command.add_option("--seats", options->seats, "Players in all")->check(CLI::Range(2, 4));
  command.add_option("--computers", options->computers, "0, or all but one")->check(CLI::Range(0, 3));
  command.add_option("--style", options->style, "Of Pipquest")
      ->check(CLI::IsMember({"classic", "fastforward", "superfast"}));
  command.add_option("--seed", options->seed, "Of the first game");
  command.add_option("--games", *games, "How many, with rising seeds")->check(CLI::PositiveNumber);
  command.add_flag("--trace", options->trace, "Print every throw");
  command.add_option("--room", options->room, "Online: the kind of room")->check(CLI::IsMember({"random", "friend"}));
  command.add_option("--delay", options->delayMs, "Online: the most milliseconds that a message takes")
      ->check(CLI::NonNegativeNumber);
  command.add_flag("--chaos", options->chaos, "Online: stalls, absences, time-outs, emoji and leaving");
  command.add_flag("--enet", options->enet, "Online: in real time, over ENet to a real server through a bad line");
  command.add_option("--one-way", options->oneWayMs, "With --enet: the milliseconds a datagram takes each way")
      ->check(CLI::Range(0, 5000));
  command.add_option("--jitter", options->jitterMs, "With --enet: give or take this many, for each datagram")
      ->check(CLI::Range(0, 5000));
  command.add_option("--loss", options->lossPercent, "With --enet: the percentage lost each way")
      ->check(CLI::Range(0.0, 100.0));
  command.add_option("--duplication", options->duplicationPercent, "With --enet: the percentage that arrive twice")
      ->check(CLI::Range(0.0, 100.0));
  command.add_option("--dropout", options->dropoutSeconds, "With --enet: seconds in which a line loses everything")
      ->check(CLI::Range(0.0, 3600.0));
  command.add_option("--dropout-after", options->dropoutAfterSeconds, "Seconds into the match that it begins")
      ->check(CLI::Range(0.0, 3600.0));
  command.add_option("--dropout-every", options->dropoutEverySeconds, "Seconds from one dropout's start to the next")
      ->check(CLI::Range(0.0, 3600.0));
  command.add_flag("--dropout-at-call", options->dropoutAtCall, "Begin it just before the device's next call");
  command.add_option("--dropout-seat", options->dropoutSeat, "Whose line: 1 to 4 in the order of joining, or all")
      ->check(CLI::IsMember({"1", "2", "3", "4", "all"}));
  command.callback([options, games, seats] {
    if (seats->count() == 0 && options->computers > 0) options->seats = options->computers + 1;
    CheckOptions(*options);
    ForEachSeed(options->seed, *games, [&](std::uint64_t seed) {
      options->seed = seed;
      PlayGame(*options, std::cout);
    });
  });
}

void AddMonkey(CLI::App& program) {
  struct Options {
    std::uint64_t seed = 1;
    int runs = 1;
    bool trace = false;
  };
  const auto options = std::make_shared<Options>();
  CLI::App& command = *program.add_subcommand("monkey", "Works the game at random, ten minutes to a run");
  command.add_option("--seed", options->seed, "Of the first run");
  command.add_option("--runs", options->runs, "How many, with rising seeds")->check(CLI::PositiveNumber);
  command.add_flag("--trace", options->trace, "Print every input");
  command.callback([options] {
    MonkeyTally tally;
    ForEachSeed(options->seed, options->runs,
                [&](std::uint64_t seed) { RunMonkeys(seed, tally, options->trace ? &std::cout : nullptr); });
    std::cout << tally.ToJson() << '\n';
  });
}

void AddBench(CLI::App& program) {
  program.add_subcommand("bench", "Measures the frames of a four-seat game")->callback([] {
    std::cout << RunBench() << '\n';
  });
}

void AddLoad(CLI::App& program) {
  const auto options = std::make_shared<LoadOptions>();
  CLI::App& command = *program.add_subcommand("load", "Measures the real server under load, on loopback");
  command.add_option("--rooms", options->rooms, "Rooms of four")->check(CLI::Range(1, LoadOptions::kMaxRooms));
  command.add_option("--seconds", options->seconds, "How long to send")->check(CLI::Range(1, 600));
  command.add_option("--flood-burst", options->floodBurst, "Unanswered connection requests sent before the calls")
      ->check(CLI::Range(0, 1'000'000));
  command.add_option("--flood", options->flood, "And sent each second during the calls")->check(CLI::Range(0, 100'000));
  command.add_option("--flood-addresses", options->floodAddresses, "How many loopback addresses they come from")
      ->check(CLI::Range(1, 60'000));
  command
      .add_option("--cookie-flood", options->cookieFlood,
                  "Sockets, each with an address and a thread, that send requests with made-up cookies meanwhile")
      ->check(CLI::Range(0, 64));
  command.add_option("--cookie-flood-rate", options->cookieFloodRate, "Their requests a second in all; 0 is flat out")
      ->check(CLI::Range(0, 10'000'000));
  command.callback([options] { std::cout << RunLoad(*options).ToJson() << '\n'; });
}

void AddCrowd(CLI::App& program) {
  const auto options = std::make_shared<CrowdOptions>();
  CLI::App& command =
      *program.add_subcommand("crowd", "Measures what crowds behind one address and attackers meet at the real server");
  command.add_option("CASE", options->kase)->required()->check(CLI::IsMember(CrowdCases()));
  command.add_option("--players", options->players, "How many, in place of the case's own number")
      ->check(CLI::Range(1, 4090));
  command.add_option("--seconds", options->seconds, "How long the case runs, where it runs for a time")
      ->check(CLI::Range(1, 3600));
  const auto fast = std::make_shared<bool>(false);
  command.add_flag("--fast", *fast, "No slow relay in front of the shared address");
  command.add_option("--seed", options->seed, "Of the delays and the codes");
  command.callback([options, fast] {
    options->isSlow = !*fast;
    std::cout << RunCrowd(*options) << '\n';
  });
}

void AddAttack(CLI::App& program) {
  const auto options = std::make_shared<AttackOptions>();
  CLI::App& command = *program.add_subcommand(
      "attack", "Measures the real server under attacks on its own defences, beside a match and newcomers");
  command.add_option("CASE", options->kase)->required()->check(CLI::IsMember(AttackCases()));
  command.add_option("--rate", options->rate, "Datagrams a second of the flood, in all; 0 is flat out")
      ->check(CLI::Range(0, 100'000'000));
  command.add_option("--threads", options->threads, "That send the flood")->check(CLI::Range(1, 64));
  command.add_option("--addresses", options->addresses, "Made-up addresses that the flood comes from")
      ->check(CLI::Range(1, 60'000));
  command.add_option("--seconds", options->seconds, "How long the flood lasts, or the members are watched")
      ->check(CLI::Range(1, 3600));
  command.add_option("--newcomers", options->newcomers, "How many, in place of the case's own number")
      ->check(CLI::Range(0, 1000));
  command.add_option("--after", options->afterSeconds, "lost-ring: seconds from the flood's end to the first newcomer")
      ->check(CLI::Range(0.0, 3600.0));
  command.add_option("--every", options->everySeconds, "Seconds between two newcomers")->check(CLI::Range(0.0, 60.0));
  command.add_option("--kind", options->kind, "spoofed: first requests only, or mixed with made-up cookies")
      ->check(CLI::IsMember({"first", "mixed"}));
  command.add_option("--honest", options->honest, "spoofed: addresses that ask twice a second for 20 s")
      ->check(CLI::Range(0, 10'000));
  command.add_option("--real-addresses", options->realAddresses, "lost-ring: addresses that bring their cookies back")
      ->check(CLI::Range(1, 250));
  command.add_option("--real-rate", options->realRate, "lost-ring: requests a second from each of them")
      ->check(CLI::Range(0, 10'000));
  command.add_option("--members", options->members, "resend: members from one address, in place of the pair")
      ->check(CLI::Range(1, 64));
  command.add_option("--period-ms", options->periodMs, "resend: between two datagrams of each of them")
      ->check(CLI::Range(10, 10'000));
  command.add_option("--match", options->matchPlayers, "Players of the match beside the attack")
      ->check(CLI::Range(2, 4));
  command.add_flag("--slow", options->isSlow, "forged: the address's players behind a slow relay");
  command.callback([options] { std::cout << RunAttack(*options) << '\n'; });
}

void AddScreens(CLI::App& program) {
  const auto options = std::make_shared<Gallery::Options>();
  CLI::App& command = *program.add_subcommand("screens", "Writes a picture of every screen and checks its texts");
  command.add_option("DIR", options->folder, "Where the pictures go")->required();
  command.add_option("--language", options->language, "The language's name, such as Tamil");
  command.callback([options] {
    Gallery gallery(*options, std::cout);
    TourEverything(gallery);
    std::cout << gallery.Summary() << '\n';
  });
}

}  // namespace
}  // namespace quillory::sim

int main(int argc, char** argv) {
  CLI::App program("Runs Quillory's real scenes without a window, on virtual time.", "quillory-sim");
  program.require_subcommand(1);
  quillory::sim::AddPlay(program);
  quillory::sim::AddMonkey(program);
  quillory::sim::AddBench(program);
  quillory::sim::AddLoad(program);
  quillory::sim::AddCrowd(program);
  quillory::sim::AddAttack(program);
  quillory::sim::AddScreens(program);
  try {
    program.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const std::exception& error) {
    std::cerr << "quillory-sim: " << error.what() << '\n';
    return 1;
  }
}
