/*
 * Lays out the tokens that share a cell. GetListOfGotus gathers those that are standing there, and
 * AdjestTheSize asks PlaceInStack for the scale and offset of each by its index in that list. The
 * list has to be gathered anew whenever a token comes or goes, since every place depends on the
 * count.
 */
#include "board/board_tile.h"

#include "board/token.h"
#include "engine/tween.h"

namespace quillory {
namespace {

constexpr float kRestackSeconds = 0.2f;
constexpr float kGlowSeconds = 0.8f;
constexpr int kCellsPerDepthStep = 15;
constexpr int kDepthStep = 5;

struct Row {
  float scale;
  float pitch;  // Units from one token to the next.
};
// Entry n - 1 is for n tokens in a single row, so the length of this table decides when a crowd
// begins.
constexpr Row kRows[] = {{1, 0}, {0.7f, 24}, {0.6f, 12}, {0.5f, 10}, {0.5f, 10}, {0.45f, 8}, {0.45f, 7}};

// A crowd stands in ranks of four, the later arrivals in front.
constexpr int kCrowdColumns = 4;
constexpr float kCrowdScale = 0.4f;
constexpr Vec2 kCrowdPitch{16, -15};

// Steps from the middle: three items get -1, 0 and 1, two get -0.5 and 0.5.
float Centred(int index, int count) { return index - (count - 1) / 2.f; }

}  // namespace

// `count` must be at least 1. Token 9 of 10 is in rank 2 of 3, which holds two tokens, so with a
// spread of 1 its offset is {8, -15}.
StackPlace PlaceInStack(int count, int index, Vec2 crowd_spread) {
  if (count <= std::ssize(kRows)) {
    const Row& row = kRows[count - 1];
    return {row.scale, {row.pitch * Centred(index, count), 0}};
  }
  const int rank = index / kCrowdColumns, ranks = (count + kCrowdColumns - 1) / kCrowdColumns;
  const int in_rank = std::min(kCrowdColumns, count - rank * kCrowdColumns);
  return {kCrowdScale,
          kCrowdPitch * crowd_spread * Vec2{Centred(index % kCrowdColumns, in_rank), Centred(rank, ranks)}};
}

void BoardTile::SetValues(int inxed, int w) {
  // Integer division raises the depth once per 15 cells: from 100, cells 1 to 15 stay there, 16
  // gets 105 and 31 gets 110. It adds to `iDepth`, so a second call would raise it again.
  iDepth += (inxed - 1) / kCellsPerDepthStep * kDepthStep;
  fW = static_cast<float>(w);
  sprite->node()->SetSize({fW, fW});
}

std::vector<Ref<Token>> BoardTile::GetListOfGotus() const {
  std::vector<Ref<Token>> tokens;
  for (const Node& child : tr_ParentOfGotus->Children()) {
    const Ref<Token> token = child->Get<Token>();
    // Tokens that are walking or captured take up no room in the layout.
    if (token && token->IsShown() && !token->IsWalking() && !token->IsCaptured()) tokens.push_back(token);
  }
  return tokens;
}

void BoardTile::AdjestTheSize(const std::vector<Ref<Token>>& tokens) const {
  const int count = static_cast<int>(tokens.size());
  for (int index = 0; index < count; ++index) {
    const StackPlace place = PlaceInStack(count, index, crowdSpread);
    TweenScale(tokens[index]->node(), place.scale, kRestackSeconds);
    tokens[index]->node()->SetPosition(place.offset);
    tokens[index]->SetDepths(iDepth, iDepth + index + 2);
  }
}

Routine BoardTile::PlayTileGlowAnim(std::string spriteName) {
  m_Glow->SetSprite(spriteName + "Glow");
  m_Glow->Show();
  co_await NextFrame();
  TweenAlpha(m_Glow->node(), 1, 0);
  co_await NextFrame();
  TweenAlpha(m_Glow->node(), 0, kGlowSeconds);
}

}  // namespace quillory
