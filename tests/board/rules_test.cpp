#include <gmock/gmock.h>

#include <set>

#include "board/board_tile.h"
#include "board/computer_choice.h"
#include "board/turn_order.h"

namespace quillory {
namespace {

using enum MoveClass;

TEST(ComputerChoice, TakesTheFirstMoveOfTheBestClassAndTossesUpTwice) {
  const std::pair<std::vector<MoveClass>, std::set<int>> cases[] = {
      {{Endangered, SafeLanding, Capture, Capture}, {2}},
      {{Open, Open, Capture, ReachEnd}, {0, 2}},
      {{SafeLanding, ReachEnd, Open}, {2}},
      {{ReachEnd, SafeLanding, SafeLanding}, {0, 1}},
      {{Endangered, ReachEnd}, {1}},
      {{None, Endangered, Endangered}, {1}},
      {{None, None, None}, {0, 1, 2}},
  };
  Random random(1);
  for (const auto& [moves, expected] : cases) {
    std::set<int> chosen;
    for (int draw = 0; draw < 100; ++draw) chosen.insert(ChooseMove(moves, random));
    EXPECT_EQ(chosen, expected) << testing::PrintToString(moves);
  }
}

TEST(TurnOrder, TheTurnGoesToTheNextSeatThatIsLeftWhoeverIsRemoved) {
  for (int first = 0; first < 4; ++first) {
    for (const std::string_view removed : {"a", "b", "d", "ab", "ba", "ad", "da", "cd", "dc", "bd"}) {
      std::string seats = "abcd";
      TurnOrder order(first);
      for (char seat : removed) {
        const size_t position = seats.find(seat);
        order.Remove(static_cast<int>(position));
        seats.erase(position, 1);
      }
      order.Advance(static_cast<int>(seats.size()), [](int) { return true; });

      int follower = (first + 1) % 4;
      while (removed.find("abcd"[follower]) != removed.npos) follower = (follower + 1) % 4;
      EXPECT_EQ(seats[order.index()], "abcd"[follower]) << "from " << first << " without " << removed;
    }
  }
}

TEST(Stack, AnyCrowdStaysOnItsCellWithNoTwoInOnePlace) {
  EXPECT_EQ(PlaceInStack(4, 0).offset, (Vec2{-15, 0}));
  EXPECT_EQ(PlaceInStack(7, 6).offset, (Vec2{21, 0}));
  for (int count = 1; count <= 16; ++count) {
    for (int index = 0; index < count; ++index) {
      const Vec2 offset = PlaceInStack(count, index).offset;
      EXPECT_TRUE(Rect::Around({}, {54, 54}).Contains(offset));
      for (int other = 0; other < index; ++other) EXPECT_GE((PlaceInStack(count, other).offset - offset).Length(), 7);
    }
  }
}

}  // namespace
}  // namespace quillory
