#include "net/server_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

namespace quillory::net {
namespace {

using namespace std::chrono_literals;

constexpr Time kStep = 10ms;  // How often the client looks at what has arrived, as a frame does.

// A line, as the pings meet it: how long the ping sent at a moment takes there and back, or nothing if it is lost.
using Line = std::function<std::optional<Time>(Time sent)>;

struct Reading {
  Time least = Time::max();
  Time most{};
  Time last{};
};

// Pings as the client sends them, over `line` for `span`; the readings are taken after `settle`.
Reading ReadThrough(const Line& line, Time span, Time settle = 20s) {
  ServerClock clock;
  std::multimap<Time, ServerClock::Answer> under_way;  // By the time that each answer arrives.
  Reading reading;
  for (Time now{}; now < span; now += kStep) {
    if (clock.IsPingDue(now)) {
      clock.NotePing(now);
      if (const std::optional<Time> round_trip = line(now))
        under_way.emplace(now + *round_trip, ServerClock::Answer{now, now});
    }
    std::vector<ServerClock::Answer> arrived;
    for (; !under_way.empty() && under_way.begin()->first <= now; under_way.erase(under_way.begin())) {
      arrived.push_back(under_way.begin()->second);
    }
    clock.NoteAnswers(arrived, now);
    if (now < settle) continue;
    reading.least = std::min(reading.least, clock.Ping());
    reading.most = std::max(reading.most, clock.Ping());
    reading.last = clock.Ping();
  }
  return reading;
}

// The connection dot ends a match on a ping of 700 ms or more, so every line here that is not that slow on average
// must stay well under it, and one that is must read so within seconds.
TEST(ServerClock, ThePingIsTheRoundTripOfTheLineAndNotOfItsSilences) {
  std::mt19937_64 random(7);
  const auto jitter = [&](Time least, Time most) {
    return Time(std::uniform_int_distribution<std::int64_t>(least.count(), most.count())(random));
  };
  const auto one_in = [&](int chances) { return random() % chances == 0; };
  struct Case {
    const char* name;
    Line line;
    Time least, most;
  } cases[] = {
      {"steady and slow", [](Time) { return 600ms; }, 590ms, 610ms},
      {"a mobile line, 250 ± 50 ms each way, 3% lost",
       [&](Time) -> std::optional<Time> {
         if (one_in(33)) return std::nullopt;
         return jitter(200ms, 300ms) + jitter(200ms, 300ms);
       },
       440ms, 560ms},
      {"up to 500 ms each way", [&](Time) { return jitter(0ms, 500ms) + jitter(0ms, 500ms); }, 350ms, 650ms},
      {"half the pings lost",
       [&](Time) -> std::optional<Time> {
         if (one_in(2)) return std::nullopt;
         return 300ms;
       },
       290ms, 310ms},
      {"dead for 5 s a minute",
       [](Time sent) -> std::optional<Time> {
         if (sent % 60s > 30s && sent % 60s < 35s) return std::nullopt;
         return 120ms;
       },
       110ms, 130ms},
      {"holds everything for 5 s a minute, then lets it through",
       [](Time sent) {
         const Time into = sent % 60s;
         return into > 30s && into < 35s ? 35s - into + 120ms : 120ms;
       },
       110ms, 200ms},
  };
  for (const Case& each : cases) {
    const Reading reading = ReadThrough(each.line, 3min);
    EXPECT_GE(reading.least, each.least) << each.name;
    EXPECT_LE(reading.most, each.most) << each.name;
  }
  // A line that stays slower than the dot allows reads so soon, and one that recovers reads so soon too.
  EXPECT_GE(ReadThrough([](Time sent) { return sent < 20s ? 200ms : 900ms; }, 40s).last, 700ms);
  EXPECT_LE(ReadThrough([](Time sent) { return sent < 20s ? 900ms : 200ms; }, 40s).last, 300ms);
}

TEST(ServerClock, AnswersThatAreNotOursOrComeTwiceCountOnce) {
  ServerClock clock;
  EXPECT_EQ(clock.Ping(), 0ms) << "before any answer";
  clock.NotePing(0ms);
  const ServerClock::Answer answer{0ms, 5000ms};
  clock.NoteAnswers(std::vector{answer, answer, ServerClock::Answer{123ms, 0ms}}, 100ms);
  EXPECT_EQ(clock.Ping(), 100ms);
  EXPECT_EQ(clock.ServerTime(100ms), 5050ms);
  clock.NoteAnswers(std::vector{answer}, 900ms);
  EXPECT_EQ(clock.Ping(), 100ms);
}

}  // namespace
}  // namespace quillory::net
