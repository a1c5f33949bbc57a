// Pipquest's grid of dots, which takes the place of the die: the length of a chain is the number thrown.
// It speaks with the seats only through EventManager.
#pragma once

#include <vector>

#include "ludo/dot_chains.h"
#include "ludo/dot_script.h"

namespace quillory {

class NodeController : public Component {
 public:
  static constexpr int MAXCOL = kDotColumns;
  static constexpr int MAXROW = kDotRows;

  Node NodeGrid;                   // The parent of the positions.
  std::vector<Template> listDots;  // New dots are drawn from the first two.

  std::vector<Ref<NodeScript>> nodes;
  std::vector<Ref<DotScript>> connectedDots;  // The chain being drawn.
  bool IsDotCalculatorRunning = false;        // A thrown chain is popping.

  // The computer's chains of that length; null outside 1 to 6.
  static std::vector<std::vector<int>>* GetList(int size) { return GameManager::Instance()->ChainsOfLength(size); }
  static int ToIndex(int row, int col, int width) { return col + row * width; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnAddLinkDot(const Node& go);
  void OnRollTheDice();
  void OnReadNodesForAI();
  void OnDeleteDots(const std::vector<int>& indices);
  void OnHighlightDots();

  // Lets go of all but the first `length` dots.
  void ShortenChain(size_t length);
  Routine Pop(std::vector<Ref<DotScript>> dots);
  void Refill();
  DotFlags DotsOfTurnColor() const;
  void RedrawUntilTurnColorShows();
  Routine ReadNodes();
  Routine Highlight();
};

}  // namespace quillory
