// What a request for a connection is judged by: its cookie, and the budget of first answers that the door's shares
// split among them.
#include <gmock/gmock.h>

#include "net/allowance.h"
#include "net/handshake_cookie.h"

namespace quillory::net {
namespace {

using namespace std::chrono_literals;

TEST(HandshakeCookies, AreFreshInTheirWindowAndTheNextAndNowhereElse) {
  const HandshakeCookies cookies({0x0123456789abcdef, 0xfedcba9876543210});
  constexpr std::uint32_t kHost = 0x0100007f;
  constexpr std::uint16_t kPort = 40'000;
  constexpr Time kWindow = HandshakeCookies::kWindow;
  for (const Time made : {0ms, 9'999ms, 10'000ms, 25'000ms, 123'456'789ms}) {
    const std::uint32_t cookie = cookies.Make(kHost, kPort, made);
    const Time window_start = made / kWindow * kWindow;
    EXPECT_NE(cookie, 0u);
    EXPECT_TRUE(cookies.IsFresh(cookie, kHost, kPort, made));
    EXPECT_TRUE(cookies.IsFresh(cookie, kHost, kPort, window_start + 2 * kWindow - 1ms));
    EXPECT_FALSE(cookies.IsFresh(cookie, kHost, kPort, window_start + 2 * kWindow)) << "stale";
    EXPECT_FALSE(cookies.IsFresh(cookie, kHost + (1 << 24), kPort, made)) << "another address";
    EXPECT_FALSE(cookies.IsFresh(cookie, kHost, kPort + 1, made)) << "another port";
    EXPECT_FALSE(cookies.IsFresh(cookie ^ 1, kHost, kPort, made)) << "as though of the other window";
    EXPECT_FALSE(HandshakeCookies({1, 2}).IsFresh(cookie, kHost, kPort, made)) << "under another key";
  }
}

// Four shares split 400 a second, 100 each. Each second is spent as the shares ask, a millisecond at a time and each
// share in turn, the busy ones first; what each got is compared with what it should.
TEST(SharedBudget, GivesEachShareItsPartAndLendsWhatOthersLeave) {
  constexpr int kShares = 4;
  constexpr double kPerSecond = 400, kSlack = 15;  // Each share's burst of 10 at the start, and rounding.
  struct Case {
    const char* what;
    std::array<double, kShares> asked;  // A second.
    std::array<double, kShares> got;
  };
  const Case cases[] = {
      {"one share floods, the others are idle", {10'000, 0, 0, 0}, {400, 0, 0, 0}},
      {"every share floods", {10'000, 10'000, 10'000, 10'000}, {100, 100, 100, 100}},
      {"a quiet share beside a flood", {10'000, 30, 0, 0}, {370, 30, 0, 0}},
      {"two floods share what two idle ones leave", {10'000, 10'000, 0, 0}, {200, 200, 0, 0}},
      {"nobody asks for more than its part", {90, 50, 100, 0}, {90, 50, 100, 0}},
  };
  for (const Case& test : cases) {
    SharedBudget budget(kShares, kPerSecond, 100ms);
    std::array<double, kShares> got{}, owed{};
    // The shares take turns at being first, as the door's readers do: forwards, then backwards.
    for (int ms = 0; ms < 1000; ++ms) {
      budget.Refill(Allowance::Span(std::chrono::milliseconds(ms + 1000)));
      for (int turn = 0; turn < kShares; ++turn) {
        const int share = ms % 2 == 0 ? turn : kShares - 1 - turn;
        for (owed[share] += test.asked[share] / 1000; owed[share] >= 1 && budget.TrySpend(share); owed[share] -= 1) {
          got[share] += 1;
        }
        owed[share] = std::min(owed[share], 1.0);  // What was refused is not asked for again.
      }
    }
    for (int share = 0; share < kShares; ++share) {
      EXPECT_NEAR(got[share], test.got[share], kSlack) << test.what << ", share " << share;
    }
  }
}

}  // namespace
}  // namespace quillory::net
