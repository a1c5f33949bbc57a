/*
 * Plays the dot-linking game on a simulated device and checks how chains, throws, turns and pauses
 * behave. The fixture opens a game against one computer and waits for the person's throw, so a
 * test body starts with the person on turn. Tests then lay out dots, drag or press, and let
 * simulated time run until a condition holds. Results are read from the scripts' own fields, and
 * some steps are raised through EventManager instead of by touch. The last test opens its own
 * games, one for each frame rate and number of computers.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "base/event_manager.h"
#include "ludo/node_controller.h"
#include "ludo/table.h"
#include "sim/play.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using Phase = Seat::Phase;

// The person, who links purple dots, is on turn against the computer.
class Pipquest : public testing::Test {
 protected:
  Pipquest() {
    device->RunUntil([&] { return person->phase() == Phase::AwaitingThrow; }, "the person's turn");
    device->Run(3);
  }

  // The given positions get a purple dot, and all others a green one.
  void Deal(const std::vector<int>& purple) {
    // A frame passes between clearing the grid and filling it, and another before the caller goes
    // on, so that neither step meets the other half done.
    for (const Ref<NodeScript>& position : grid->nodes) position->Dot()->node()->Destroy();
    device->Frame();
    for (int index = 0; index < std::ssize(grid->nodes); ++index) {
      // The count is 0 or 1 and serves as the index into listDots: 1 picks purple, 0 green. A
      // position given twice would count 2, so the list must hold no duplicates.
      grid->nodes[index]->node()->Instantiate(grid->listDots[std::ranges::count(purple, index)]);
    }
    device->Frame();
  }
  void Draw(const std::vector<int>& positions) {
    std::vector<Vec2> points;
    for (int index : positions) points.push_back(grid->nodes[index]->node()->WorldPosition());
    device->Drag(points);
  }

  // Members are initialised in this order, and it matters: the lookups below need the game that
  // this line opens.
  std::unique_ptr<sim::Device> device = sim::OpenGame({.game = "pipquest", .computers = 1});
  Ref<LudoInGameScript> game = LudoInGameScript::Instance();
  Ref<PlayerScript> person = SeatShownAs(*game, SeatColor::Blue);
  Ref<NodeController> grid = device->FindComponent<NodeController>();
};

struct Stroke {
  std::vector<int> positions;
  std::string number;  // "" when nothing is thrown.
};
void PrintTo(const Stroke& stroke, std::ostream* out) { *out << testing::PrintToString(stroke.positions); }

class PipquestStroke : public Pipquest, public testing::WithParamInterface<Stroke> {};

TEST_P(PipquestStroke, ThrowsTheLengthOfItsChain) {
  // Rows hold eight dots, so this makes a purple block of four columns by two rows. Positions 7
  // and 8 follow each other by number but lie at the end of one row and the start of the next.
  Deal({0, 1, 2, 3, 10, 11, 12, 13, 7, 8});
  Draw(GetParam().positions);
  EXPECT_EQ(person->lbl_diceNumber->text(), GetParam().number);
}

// In the second stroke, going back over 2 and 1 leaves only 0 and 1 linked, hence "2". The third
// passes seven dots, but the throw comes at 12, so 13 adds nothing.
INSTANTIATE_TEST_SUITE_P(, PipquestStroke,
                         testing::Values(Stroke{{0, 1, 2, 10}, "4"},             // Round a corner.
                                         Stroke{{0, 1, 2, 3, 2, 1}, "2"},        // Going back shortens it.
                                         Stroke{{0, 1, 2, 3, 11, 12, 13}, "6"},  // The sixth dot throws.
                                         Stroke{{7, 8}, "1"},                    // The rows do not wrap.
                                         Stroke{{2, 3, 4}, ""}));                // Lifted on the other colour.

TEST_F(Pipquest, TheSpaceKeyOrTheDieThrowsNothingAndPassesTheTurn) {
  const auto places = [&] {
    std::vector<int> iPos;
    for (const Ref<Token>& token : person->arrGotu) iPos.push_back(token->iPos);
    return iPos;
  };
  const std::vector<int> before = places();
  for (const bool by_key : {true, false}) {
    by_key ? device->Press(Key::Space) : person->m_Button->Get<TapArea>()->onTap(person->m_Button);
    device->RunUntil([&] { return person->phase() == Phase::Moving; }, "the number");
    // The die shows this face although the pass counts for nothing: the number is 0 and every
    // token is where it was.
    EXPECT_EQ(person->m_Dice->Get<Sprite>()->spriteName(), "Dice_1");
    device->RunUntil([&] { return game->SelectedPlayer != person; }, "the computer's turn");
    EXPECT_EQ(person->iChaalNumber, 0);
    EXPECT_EQ(places(), before);
    device->RunUntil([&] { return person->phase() == Phase::AwaitingThrow; }, "the person's next turn");
  }
}

// As when a person who has passed without a chain links one in the computer's turn.
TEST_F(Pipquest, ADotThatTwoChainsShareIsPoppedOnce) {
  const Ref<DotScript> shared = grid->nodes[2]->Dot();
  EventManager::OnRaiseOnDeleteDots({0, 1, 2});
  // Waiting for the swelling makes the second chain arrive while the first is still popping
  // position 2.
  device->RunUntil([&] { return shared->node()->scale().x > 1.2f; }, "the swelling");
  EventManager::OnRaiseOnDeleteDots({2, 3});
  device->Run(2);
  // A Ref tests false once its object is destroyed. Each position must also hold a settled dot
  // again.
  EXPECT_FALSE(shared);
  for (const Ref<NodeScript>& position : grid->nodes) EXPECT_TRUE(position->Dot() && !position->Dot()->isPopping);
}

TEST_F(Pipquest, AGridWithoutTheTurnColourIsRedrawn) {
  std::vector<int> all(grid->nodes.size());
  std::iota(all.begin(), all.end(), 0);
  // Neither case leaves a dot of the colour on turn: no purple on purple's turn, then all purple
  // on green's.
  for (const auto& [purple, turn] : {std::pair{std::vector<int>{}, DOT_TYPE::PURPLE}, {all, DOT_TYPE::GREEN}}) {
    Deal(purple);
    GameManager::Instance()->turnPlayerDotType = turn;
    turn == DOT_TYPE::GREEN ? EventManager::OnRaiseReadNodesForAI() : EventManager::OnRaiseOnHighlightDots();
    device->Run(0.5);
    EXPECT_TRUE(std::ranges::any_of(grid->nodes, [](const auto& position) { return position->Dot()->IsLinkable(); }));
  }
  EXPECT_FALSE(GameManager::Instance()->oneDots.empty());
}

TEST_F(Pipquest, PausingInTheComputersTurnDoesNotHandOverItsDots) {
  Deal({0});
  Draw({0});
  device->RunUntil([&] { return game->SelectedPlayer->isAI; }, "the computer's turn");
  device->Press(Key::Back);
  device->Press(Key::Back);
  EXPECT_FALSE(device->CanTap(grid->nodes[5]->Dot()->node()));
}

TEST(FastForward, PlacesTheTokensBeforeTheFirstTurnAtAnyFrameRate) {
  for (const double frame_seconds : {0.1, 1 / 60., 1 / 240.}) {
    for (const int computers : {0, 1}) {
      const auto device = sim::OpenGame({.game = "pipquest", .computers = computers, .style = "fastforward"});
      const auto game = LudoInGameScript::Instance();
      const Ref<Seat> first = game->SelectedPlayer;
      while (game->SelectedPlayer->phase() == Phase::Idle) device->Frame(frame_seconds);
      EXPECT_EQ(game->SelectedPlayer, first);
      for (const Ref<Seat>& seat : game->Players) {
        std::vector<int> steps;
        // The comparison takes one off, so iPos itself has to be 2, 14, 49 and 57, in that order,
        // for each seat.
        for (const Ref<Token>& token : seat->arrGotu) steps.push_back(token->iPos - 1);
        EXPECT_THAT(steps, ElementsAre(1, 13, 48, 56));
        for (const Ref<Token>& token : seat->arrGotu)
          EXPECT_EQ(token->node()->position(), Vec2{}) << "not stacked with a passer-by";
      }
    }
  }
}

}  // namespace
}  // namespace quillory
