/*
 * Turns a waiting seat into taps, keys or strokes on one device. Play first finishes a stroke
 * under way, then lets some frames pass and calls ActNow, which chooses a token, throws, or plans
 * a chain of dots. A planned chain lies in stroke_ and is drawn by one pointer event per call, so
 * the device must run a frame between calls.
 */
#include "sim/person.h"

#include "ludo/ludo_in_game_script.h"
#include "ludo/node_controller.h"

namespace quillory::sim {
namespace {

constexpr int kLongestThoughtFrames = 20;

using Chain = std::vector<Ref<NodeScript>>;
using ChainsByLength = std::map<size_t, std::vector<Chain>>;

// Adds the chain that goes on to `next`, and all that go on from there.
void ExtendChain(Chain& chain, const Ref<NodeScript>& next, ChainsByLength& found) {
  if (!next || !next->Dot()->IsLinkable() || std::count(chain.begin(), chain.end(), next) > 0) return;
  // Pushed here and popped at the end, so that callers get their chain back unchanged. Each prefix
  // is kept as a chain of its own: two linkable neighbours A and B give A, B, AB and BA.
  chain.push_back(next);
  found[chain.size()].push_back(chain);
  if (chain.size() < kLongestChain) {
    for (const auto& neighbour : {next->nodeLeft, next->nodeRight, next->nodeTop, next->nodeBottom})
      ExtendChain(chain, neighbour, found);
  }
  chain.pop_back();
}

Ref<NodeController> ShownDots(const BoardGame& game) {
  const auto* ludo = dynamic_cast<const LudoInGameScript*>(&game);
  return ludo && ludo->m_Dots_Board->IsShown() ? ludo->m_Dots_Board->Get<NodeController>() : nullptr;
}

}  // namespace

Ref<Seat> SeatAwaitingPerson(const BoardGame& game) {
  const Ref<Seat>& seat = game.SelectedPlayer;
  if (!seat || !seat->IsPlayedHere()) return nullptr;
  return seat->phase() == Seat::Phase::AwaitingThrow || seat->phase() == Seat::Phase::Choosing ? seat : nullptr;
}

void Person::Play(const BoardGame& game) {
  if (!stroke_.empty()) return DrawChain();
  // The count falls only while a seat waits. Drawn as 5, it lets four calls pass and acts on the
  // fifth.
  if (!SeatAwaitingPerson(game) || --frames_to_think_ > 0) return;
  frames_to_think_ = random_.Between(2, kLongestThoughtFrames);
  ActNow(game);
}

void Person::ActNow(const BoardGame& game) {
  device_.app().MakeCurrent();
  // The caller must know that a seat is on turn, as Play does from SeatAwaitingPerson.
  const Seat& seat = *game.SelectedPlayer;
  if (seat.phase() == Seat::Phase::Choosing) return Choose(seat);
  const Ref<NodeController> grid = ShownDots(game);
  grid ? PlanChain(*grid) : Throw(seat);
}

void Person::Throw(const Seat& seat) {
  if (!device_.CanTap(seat.m_Button)) return;
  random_.OneIn(4) ? device_.app().input().PressKey(Key::Space) : device_.Touch(seat.m_Button->WorldPosition());
}

void Person::Choose(const Seat& seat) {
  std::vector<Vec2> ringed;
  for (const Ref<Token>& token : seat.arrGotu) {
    if (!token->ringSprite->IsShown()) continue;
    // In a stack the finger may meet a companion, which is as good.
    const Vec2 point = token->gotu->node()->WorldPosition();
    const Ref<TapArea> touched = device_.app().input().TopmostAt(point);
    if (touched && touched->node()->GetInParents<Token>()) ringed.push_back(point);
  }
  // With no token in reach nothing is touched, and Play tries again after another pause.
  if (!ringed.empty()) device_.Touch(random_.Pick(ringed));
}

void Person::PlanChain(const NodeController& grid) {
  const auto is_ready = [](const Ref<NodeScript>& position) { return position->Dot() && !position->Dot()->isPopping; };
  if (!std::all_of(grid.nodes.begin(), grid.nodes.end(), is_ready) || !device_.CanTap(grid.nodes[0]->Dot()->node()))
    return;
  ChainsByLength found;
  Chain chain;
  for (const Ref<NodeScript>& first : grid.nodes) ExtendChain(chain, first, found);
  if (found.empty()) return;
  // Draws a length first and then a chain of that length, so that a length with many chains does
  // not crowd out one with few.
  for (const Ref<NodeScript>& position : random_.Pick(random_.Pick(found).second))
    stroke_.push_back(position->node()->WorldPosition());
  device_.app().input().PointerDown(stroke_.front());
}

void Person::DrawChain() {
  Input& input = device_.app().input();
  // For points A, B and C, PlanChain presses at A; the next three calls move to A, move to B and
  // lift at C.
  stroke_.size() > 1 ? input.PointerMove(stroke_.front()) : input.PointerUp(stroke_.front());
  stroke_.pop_front();
}

}  // namespace quillory::sim
