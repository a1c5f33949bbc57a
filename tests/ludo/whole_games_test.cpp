// Whole games through the menus. Each throw of their traces is checked against a second, plain statement of the rules.
#include <gmock/gmock.h>

#include <sstream>

#include "online/payout.h"
#include "sim/game_watcher.h"
#include "sim/play.h"

namespace quillory::sim {

// GoogleTest finds this by argument-dependent lookup, which does not search an unnamed namespace,
// so it stands outside the one below.
void PrintTo(const PlayOptions& options, std::ostream* out) {
  *out << options.game << "_" << options.seats << "_seats_" << options.computers << "_computers_" << options.style
       << "_" << options.room << "_" << options.delayMs << "ms" << (options.chaos ? "_chaos" : "");
}

namespace {

constexpr int kSeeds = 3;
// Steps run from 0 in the yard through 1 on the starting cell and 51 on the last ring cell to 57
// at the end.
constexpr int kFinish = 57;
using Tokens = std::map<std::string, std::vector<int>>;

// The place on the common ring, on which blue starts at 0; -1 off the ring.
int RingCell(const std::string& color, int steps) {
  const std::map<std::string, int> starts{{"blue", 0}, {"red", 13}, {"green", 26}, {"yellow", 39}};
  // Red at 40 steps gives (13 + 39) % 52 = 0, the cell where blue starts. A token in the yard or
  // past step 51 gives -1 and so can never match a cell in the capture check.
  return steps >= 1 && steps <= 51 ? (starts.at(color) + steps - 1) % 52 : -1;
}

struct Outcome {
  Tokens tokens;
  bool throws_again = false;
};

// Gives one outcome for each token that may move. They differ in which token has moved, so the
// tokens alone tell them apart, and CheckTrace can look one up by them.
std::vector<Outcome> OutcomesOf(const Tokens& before, const std::string& mover, int number) {
  std::vector<Outcome> outcomes;
  for (size_t index = 0; index < 4; ++index) {
    const int from = before.at(mover)[index], to = from == 0 ? 1 : from + number;
    // A token leaves the yard only on a six, and the end must be hit exactly: from 55, a 3 would
    // give 58 and is no move. This also keeps finished tokens still.
    if ((from == 0 && number != 6) || to > kFinish) continue;
    Outcome& outcome = outcomes.emplace_back(Outcome{before, number == 6 || to == kFinish});
    outcome.tokens[mover][index] = to;
    const int cell = RingCell(mover, to);
    // Nothing is captured off the ring or on the cells 0, 13, 26, 39 and 8, 21, 34, 47. Blue at 9
    // steps, for example, stands on cell 8 and shares it with whoever is there.
    if (cell < 0 || cell % 13 == 0 || cell % 13 == 8) continue;
    for (auto& [color, tokens] : outcome.tokens) {
      for (int& steps : tokens) {
        if (color == mover || RingCell(color, steps) != cell) continue;
        // The loop goes on after a capture, so every opposing token on the cell returns to the
        // yard.
        steps = 0;
        outcome.throws_again = true;
      }
    }
  }
  // Without a legal move the tokens stay put and the turn passes, even after a six.
  if (outcomes.empty()) outcomes.push_back({before});
  return outcomes;
}

// The first line holds the starting position, the last the final order, and each line between them
// one throw. A failed ASSERT leaves only this function, so the caller goes on to its next check.
void CheckTrace(const std::vector<Json>& lines) {
  std::vector<std::string> playing = lines.front()["seats"], order;
  Tokens tokens = lines.front()["tokens"];
  const int tokens_to_finish = lines.front()["style"] == "superfast" ? 1 : 4;
  for (size_t at = 1; at + 1 < lines.size(); ++at) {
    const std::string mover = playing.front();
    ASSERT_EQ(lines[at]["seat"], mover) << "line " << at;
    // The outcomes must be worked out from the old tokens before the next line replaces these with
    // the traced ones.
    const std::vector<Outcome> outcomes = OutcomesOf(tokens, mover, lines[at]["number"]);
    tokens = lines[at]["tokens"].get<Tokens>();
    const auto outcome = std::ranges::find(outcomes, tokens, &Outcome::tokens);
    ASSERT_NE(outcome, outcomes.end()) << "line " << at;
    // A seat that finishes leaves the front of the queue, which already brings the next seat
    // forward, so the queue is not rotated as well.
    if (std::ranges::count(tokens[mover], kFinish) == tokens_to_finish) {
      order.push_back(mover);
      playing.erase(playing.begin());
    } else if (!outcome->throws_again) {
      std::rotate(playing.begin(), playing.begin() + 1, playing.end());
    }
  }
  // The last seat does not play on alone; it takes the final place.
  ASSERT_EQ(playing.size(), 1u);
  order.push_back(playing.front());
  EXPECT_EQ(lines.back()["order"], Json(order));
}

void CheckBalances(const Json& devices) {
  for (const Json& device : devices) {
    const Json& order = device["order"];
    const auto own = std::find(order.begin(), order.end(), device["colour"]);
    // Place 0 stands for a colour missing from the order, for which Payout gives nothing.
    const int place = own == order.end() ? 0 : static_cast<int>(own - order.begin()) + 1;
    // A device that left is paid by the number of players at the start, the others by the length
    // of the order. Winning a bet of 70 between two changes the balance by -70 + 126 = 56.
    const int bet = device["bet"], counted = device["left"] ? device["players_at_start"].get<int>() : std::ssize(order);
    EXPECT_EQ(device["coins_after"], device["coins_before"].get<int>() - bet + Payout(bet, counted, place)) << device;
  }
}

std::string Played(const PlayOptions& options) {
  std::ostringstream out;
  PlayGame(options, out);
  return out.str();
}

class WholeGames : public testing::TestWithParam<PlayOptions> {};

TEST_P(WholeGames, FollowTheRules) {
  PlayOptions options = GetParam();
  options.trace = true;
  for (options.seed = 1; options.seed <= kSeeds; ++options.seed) {
    SCOPED_TRACE(options.seed);
    std::istringstream text(Played(options));
    std::vector<Json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
    // Games with chaos are not held to the traced rules, but online balances must add up with or
    // without it.
    if (!options.chaos) CheckTrace(lines);
    if (options.game == "online") CheckBalances(lines.back()["devices"]);
  }
}

INSTANTIATE_TEST_SUITE_P(, WholeGames,
                         testing::ValuesIn(std::vector<PlayOptions>{
                             {.seats = 2},
                             {.seats = 3},
                             {.seats = 4},
                             {.seats = 2, .computers = 1},
                             {.seats = 3, .computers = 2},
                             {.seats = 4, .computers = 3},
                             {.game = "pipquest"},
                             {.game = "pipquest", .style = "fastforward"},
                             {.game = "pipquest", .computers = 1, .style = "fastforward"},
                             {.game = "pipquest", .computers = 1, .style = "superfast"},
                             {.game = "online", .seats = 2, .room = "friend"},
                             {.game = "online", .seats = 3, .delayMs = 300},
                             {.game = "online", .seats = 4, .room = "friend", .delayMs = 300},
                             {.game = "online", .seats = 2, .chaos = true},
                             {.game = "online", .seats = 3, .room = "friend", .chaos = true},
                             {.game = "online", .seats = 4, .delayMs = 300, .chaos = true}}));

// Seeds on which a connection gave up between the end of the match and the result screen, which then paid the one who
// stayed by the players at the start.
TEST(SlowLinks, PayEveryoneByTheTable) {
  for (const auto& [seats, seed] : {std::pair{3, 402}, {3, 403}, {3, 406}, {3, 453}, {4, 466}, {4, 495}}) {
    SCOPED_TRACE(seed);
    const PlayOptions options{
        .game = "online", .seats = seats, .seed = static_cast<std::uint64_t>(seed), .delayMs = 700, .chaos = true};
    std::istringstream text(Played(options));
    std::string line, last;
    while (std::getline(text, line)) last = line;
    // Only the last line is needed, as it carries the balances of all devices.
    CheckBalances(Json::parse(last)["devices"]);
  }
}

TEST(Simulator, RepeatsAMatchByteForByteFromItsSeed) {
  // Delay and chaos are on, so their effects too must follow from the seed alone.
  const PlayOptions options{.game = "online", .seats = 3, .seed = 9, .trace = true, .delayMs = 100, .chaos = true};
  EXPECT_EQ(Played(options), Played(options));
}

}  // namespace
}  // namespace quillory::sim
