/*
 * Holds the jump tables of the board game and a few small helpers for scenes, button pictures and
 * installed packages. Each table is built once, when first asked for, and the getters hand out
 * references to it that stay good until the program ends. The helpers do not touch the tables.
 */
#include "base/constants.h"

#include "engine/app.h"
#include "platform/system.h"

namespace quillory {
namespace {

// The snakes, or the ladders, of every board: the squares on which they begin, and where each leads.
struct Jumps {
  std::vector<std::vector<int>> starts;
  std::vector<std::map<int, int>> ends;

  // One pass fills both lists, so the same index means the same board in each. The starts keep the
  // written order and any repeats; the map sorts by square and holds each square once.
  Jumps(std::initializer_list<std::initializer_list<std::pair<const int, int>>> boards) {
    for (const auto& board : boards) {
      ends.emplace_back(board);
      starts.emplace_back();
      for (const auto& jump : board) starts.back().push_back(jump.first);
    }
  }
};

const Jumps& Snakes() {
  static const Jumps snakes{
      {{28, 6}, {40, 3}, {43, 25}, {55, 32}, {87, 64}, {90, 54}, {99, 60}, {99, 60}},
      {{11, 9}, {36, 14}, {43, 22}, {57, 17}, {66, 47}, {81, 63}, {90, 49}, {94, 53}, {96, 65}, {99, 78}},
      {{27, 5}, {43, 17}, {52, 34}, {62, 60}, {65, 47}, {90, 70}, {93, 67}, {95, 75}, {97, 58}, {99, 81}},
  };
  return snakes;
}

const Jumps& Ladders() {
  static const Jumps ladders{
      {{4, 25}, {12, 31}, {15, 56}, {22, 58}, {50, 69}, {62, 81}, {67, 93}, {77, 96}},
      {{4, 26}, {8, 51}, {28, 47}, {39, 60}, {42, 80}, {52, 68}, {2, 23}, {69, 93}, {45, 95}},
      {{2, 23}, {9, 28}, {25, 47}, {30, 50}, {39, 41}, {45, 57}, {51, 73}, {64, 85}, {79, 98}, {89, 91}},
  };
  return ladders;
}

}  // namespace

const std::vector<std::vector<int>>& Constants::listSnakeHeadTileIndex() { return Snakes().starts; }
const std::vector<std::map<int, int>>& Constants::listDicSnakeHeadToTailIndex() { return Snakes().ends; }
const std::vector<std::vector<int>>& Constants::listLadderHeadTileIndex() { return Ladders().starts; }
const std::vector<std::map<int, int>>& Constants::listDicLadderHeadToTailIndex() { return Ladders().ends; }

// The name is taken by value because the routine reads it after the wait, when the caller's string
// may be gone.
Routine Constants::LoadScene(float delay, std::string sceneName) {
  co_await Seconds(delay);
  App::Current().LoadScene(sceneName);
}

std::string Constants::GetButtonBgFromLetter(const std::string& letter) {
  constexpr int kBackgrounds = 6;
  if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') {
    throw std::invalid_argument("\"" + letter + "\" is not a lower-case letter");
  }
  // Numbers start at 1 and repeat every six letters: "a" gives 0 % 6 + 1 = 1, "g" gives 6 % 6 + 1
  // = 1, and "z" gives 25 % 6 + 1 = 2.
  return "Letter_Button_Bg_" + std::to_string((letter[0] - 'a') % kBackgrounds + 1);
}

std::string Constants::GetButtonBgByRandom() {
  return GetButtonBgFromLetter(std::string(1, static_cast<char>(Rng().Between('a', 'z'))));
}

bool Constants::IsAppInstalled(const std::string& package) { return Service<System>().IsAppInstalled(package); }

}  // namespace quillory
