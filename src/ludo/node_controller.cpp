/*
 * Keeps the grid of dots and the chain being drawn on it, whose length becomes the number thrown.
 * Hover events grow or shorten connectedDots; the throw announces its length, and Pop removes the
 * dots and refills the grid. IsDotCalculatorRunning bars further linking from the throw until its
 * dots are gone. For the computer, ReadNodes lists the straight chains of the turn colour, and
 * OnDeleteDots pops the dots at the given indices through the same Pop.
 */
#include "ludo/node_controller.h"

#include <fmt/core.h>

#include "base/event_manager.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr int kColorsDrawn = 2;
constexpr float kPopDelay = 0.15f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kRefillSeconds = 0.8f;  // From the beginning of the pop.
constexpr float kHighlightDelay = 0.5f;

const char* NameOf(DOT_TYPE type) {
  constexpr const char* kNames[] = {"NONE", "GREEN", "ORANGE", "PURPLE", "YELLOW"};
  return kNames[static_cast<int>(type)];
}

}  // namespace

// Each handler added here needs its counterpart in OnDisable, or a disabled controller would go on
// receiving the event.
void NodeController::OnEnable() {
  EventManager::OnAddDotInList().Add(this, &NodeController::OnAddLinkDot);
  EventManager::OnRollTheDice().Add(this, &NodeController::OnRollTheDice);
  EventManager::OnReadNodesForAI().Add(this, &NodeController::OnReadNodesForAI);
  EventManager::OnDeleteDots().Add(this, &NodeController::OnDeleteDots);
  EventManager::OnHighlightDots().Add(this, &NodeController::OnHighlightDots);
}

void NodeController::OnDisable() {
  EventManager::OnAddDotInList().Remove(this);
  EventManager::OnRollTheDice().Remove(this);
  EventManager::OnReadNodesForAI().Remove(this);
  EventManager::OnDeleteDots().Remove(this);
  EventManager::OnHighlightDots().Remove(this);
}

void NodeController::OnStart() {
  nodes = NodeGrid->GetAllInChildren<NodeScript>();
  const auto at = [&](int row, int col) -> Ref<NodeScript> {
    // Beyond the rim the neighbour is null, so a corner position has only two. A grid with fewer
    // than MAXROW * MAXCOL positions makes nodes.at throw.
    return row >= 0 && row < MAXROW && col >= 0 && col < MAXCOL ? nodes.at(ToIndex(row, col, MAXCOL)) : nullptr;
  };
  for (int index = 0; index < MAXROW * MAXCOL; ++index) {
    const int row = index / MAXCOL, col = index % MAXCOL;
    NodeScript& position = *at(row, col);
    position.node()->SetName(std::to_string(index));
    position.nodeLeft = at(row, col - 1);
    position.nodeRight = at(row, col + 1);
    position.nodeTop = at(row - 1, col);
    position.nodeBottom = at(row + 1, col);
  }
  Refill();
}

void NodeController::Refill() {
  for (const Ref<NodeScript>& position : nodes) {
    // Only empty positions get a dot, so overlapping pops can each call this without doubling any.
    if (!position->Dot()) position->node()->Instantiate(listDots.at(Rng().Below(kColorsDrawn)));
  }
}

void NodeController::ShortenChain(size_t length) {
  for (; connectedDots.size() > length; connectedDots.pop_back()) {
    // A dot that has been destroyed leaves an empty reference in the chain, which is dropped
    // without a call.
    if (connectedDots.back()) connectedDots.back()->OnHoverExit();
  }
}

void NodeController::OnAddLinkDot(const Node& go) {
  const Ref<DotScript> dot = go->Get<DotScript>();
  if (!dot->IsLinkable() || dot->isPopping || IsDotCalculatorRunning) return;

  if (const auto linked = std::find(connectedDots.begin(), connectedDots.end(), dot); linked != connectedDots.end()) {
    // Going back along the chain undoes it: in A, B, C, D a return to B has index 1 and keeps 2
    // dots. C and D hide their own bars as they go; B stays linked, so its bar towards C is hidden
    // separately.
    ShortenChain(linked - connectedDots.begin() + 1);
    return dot->HideLine();
  }
  if (!connectedDots.empty()) {
    DotScript& lastAddedNode = *connectedDots.back();
    const DOT_DIRECTION direction =
        lastAddedNode.node()->GetInParents<NodeScript>()->DirectionOf(go->GetInParents<NodeScript>());
    const bool continues = direction != DOT_DIRECTION::NONE && lastAddedNode.dotType == dot->dotType;
    // A dot that is no neighbour, or has another colour, clears the old chain and becomes the
    // first of a new one.
    continues ? lastAddedNode.ShowLine(direction) : ShortenChain(0);
  }
  connectedDots.push_back(dot);
  // The longest chain throws without waiting for the finger to lift. The lift that follows raises
  // the event again, and the running flag makes OnRollTheDice ignore it.
  if (connectedDots.size() == kLongestChain) EventManager::RaiseOnRollTheDice();
}

void NodeController::OnRollTheDice() {
  // The empty test must come first: raising the flag without a chain to pop would leave nothing to
  // lower it.
  if (connectedDots.empty() || std::exchange(IsDotCalculatorRunning, true)) return;
  EventManager::RaiseOnDiceNumber(static_cast<int>(connectedDots.size()));
  // Pop works on its own copy, since connectedDots can change while it waits.
  StartRoutine(Pop(connectedDots));
}

void NodeController::OnDeleteDots(const std::vector<int>& indices) {
  LogInfo(fmt::format("[AI] listDotsIndex {}", indices.size()));
  std::vector<Ref<DotScript>> dots;
  for (int index : indices) {
    if (const Ref<DotScript> dot = nodes.at(index)->Dot()) dots.push_back(dot);
  }
  StartRoutine(Pop(dots));
}

Routine NodeController::Pop(std::vector<Ref<DotScript>> dots) {
  // A person who has passed without a chain may link one in the computer's turn, and so share dots with the
  // computer's chain. Each dot pops once, for the chain that took it first.
  std::erase_if(dots, [](const Ref<DotScript>& dot) { return !dot || dot->isPopping; });
  // Marked before the first wait, so that neither another Pop nor a new link can take these dots
  // meanwhile.
  for (const Ref<DotScript>& dot : dots) dot->isPopping = true;
  co_await Seconds(kPopDelay);
  for (const Ref<DotScript>& dot : dots) {
    dot->HideLine();
    TweenScale(dot->node(), 1.25f, kSwellSeconds);
  }
  co_await Seconds(kSwellSeconds);
  for (const Ref<DotScript>& dot : dots) {
    TweenScale(dot->node(), 0.25f, kShrinkSeconds);
    dot->node()->Destroy(kShrinkSeconds);
  }
  // The 0.5 seconds left exceed the 0.2 of the shrinking, so the old dots are gone when Refill
  // looks for empty positions. A shorter wait would let it pass over positions still occupied.
  co_await Seconds(kRefillSeconds - kSwellSeconds);
  Refill();
  // The next player may have begun a chain while the computer's dots were popping, and keeps it.
  if (std::erase_if(connectedDots, [](const Ref<DotScript>& dot) { return !dot; }) > 0) IsDotCalculatorRunning = false;
}

DotFlags NodeController::DotsOfTurnColor() const {
  DotFlags grid{};
  for (size_t index = 0; index < grid.size(); ++index) {
    const Ref<DotScript> dot = nodes.at(index)->Dot();
    grid[index] = dot && !dot->isPopping && dot->dotType == GameManager::Instance()->turnPlayerDotType;
  }
  return grid;
}

// Without a dot of the turn colour nobody could throw.
void NodeController::RedrawUntilTurnColorShows() {
  const DOT_TYPE turn = GameManager::Instance()->turnPlayerDotType;
  // For another turn value the loop below would redraw without end, as no dot could match.
  if (turn != DOT_TYPE::GREEN && turn != DOT_TYPE::PURPLE) return;  // The only colours that are ever drawn.
  while (DotsOfTurnColor() == DotFlags{}) {
    for (const Ref<NodeScript>& position : nodes) {
      const Ref<DotScript> dot = position->Dot();
      if (!dot || dot->isPopping) continue;
      dot->Hide();
      // Moving the dot out of its position makes Dot() return empty at once, which lets the Refill
      // below replace it in the same pass.
      dot->node()->SetParent(node());
      dot->node()->Destroy();
    }
    Refill();
  }
}

void NodeController::OnReadNodesForAI() {
  LogInfo(fmt::format("[AI] OnReadNodesForAI : {}", NameOf(GameManager::Instance()->turnPlayerDotType)));
  StartRoutine(ReadNodes());
}

Routine NodeController::ReadNodes() {
  co_await EndOfFrame();
  while (nodes.empty()) co_await NextFrame();
  co_await EndOfFrame();
  LogInfo("[AI] OnReadNodesForAI");
  RedrawUntilTurnColorShows();
  const DotFlags grid = DotsOfTurnColor();
  // Each length from 1 to kLongestChain has its own list, which every reading replaces as a whole.
  for (int length = 1; length <= kLongestChain; ++length) *GetList(length) = StraightChains(grid, length);
}

void NodeController::OnHighlightDots() { StartRoutine(Highlight()); }

Routine NodeController::Highlight() {
  co_await Seconds(kHighlightDelay);
  // The loop below uses each position's dot without a null test, so gaps left by a pop have to be
  // filled first.
  Refill();
  RedrawUntilTurnColorShows();
  for (const Ref<NodeScript>& position : nodes) {
    const Ref<DotScript> dot = position->Dot();
    if (dot->isPopping) continue;
    const bool stands_out = dot->dotType == GameManager::Instance()->turnPlayerDotType;
    // Dots of the turn colour grow to 1.1 at full opacity at once; the others shrink to 0.9 and
    // fade to half within 0.1 seconds.
    TweenScale(dot->node(), stands_out ? 1.1f : 0.9f, 0);
    TweenAlpha(dot->node(), stands_out ? 1 : 0.5f, stands_out ? 0 : 0.1f);
  }
}

}  // namespace quillory
