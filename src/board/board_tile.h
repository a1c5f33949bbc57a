// One cell of a board: it holds the tokens that stand on it and lays them out side by side.
#pragma once

#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"

namespace quillory {

class Token;

struct StackPlace {
  float scale;
  Vec2 offset;
};
// Where token `index` (from 0) of `count` on one cell stands.
StackPlace PlaceInStack(int count, int index, Vec2 crowd_spread = {1, 1});

class BoardTile : public Component {
 public:
  Node tr_ParentOfGotus;  // The parent of every token that stands here.
  Ref<Sprite> sprite;     // The background.
  Ref<Sprite> m_Glow;
  Vec2 crowdSpread{1, 1};  // Widens the ranks of eight or more tokens, where a cell has the room.

  bool isSafeTile = false;
  bool isStarTile = false;
  float fW = 0;
  int iDepth = 100;

  // Sets the cell up as number `inxed`, `w` units wide.
  virtual void SetValues(int inxed, int w);

  // In the order of their arrival, without those that are only passing.
  std::vector<Ref<Token>> GetListOfGotus() const;
  void UpdateGotuSizeAndPos() { AdjestTheSize(GetListOfGotus()); }
  // The glow that a token of that colour word leaves behind.
  Routine PlayTileGlowAnim(std::string spriteName);

 private:
  void AdjestTheSize(const std::vector<Ref<Token>>& tokens) const;
};

using Route = std::vector<Ref<BoardTile>>;

}  // namespace quillory
