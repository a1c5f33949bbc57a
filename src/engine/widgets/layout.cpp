/*
 * Works out positions from the sizes at the time of the call. Positions are those of box centres,
 * measured from the parent's centre with y upwards, which is why halves of sizes appear
 * throughout.
 */
#include "engine/widgets/layout.h"

namespace quillory {
namespace {

std::vector<Node> ActiveChildren(const GameObject& parent) {
  std::vector<Node> children = parent.Children();
  std::erase_if(children, [](const Node& child) { return !child->IsActive(); });
  return children;
}

}  // namespace

// Five cells of 100 in 3 columns with spacing 10 make 2 rows, so 320 by 210. `columns` must be at
// least 1.
Vec2 Grid::Extent() const {
  const int count = static_cast<int>(ActiveChildren(object()).size());
  if (count == 0) return {};
  const Vec2 cells{static_cast<float>(std::min(count, columns)), static_cast<float>((count + columns - 1) / columns)};
  return cells * (cellSize + spacing) - spacing;
}

void Grid::Reposition() {
  const Vec2 extent = Extent();
  // The centre of the top left cell. In the example of Extent it is (-110, 55).
  const Vec2 first{(cellSize.x - extent.x) / 2, (hangsFromOrigin ? 0 : extent.y / 2) - cellSize.y / 2};
  int index = 0;
  for (const Node& child : ActiveChildren(object())) {
    const Vec2 cell{static_cast<float>(index % columns), -static_cast<float>(index / columns)};
    child->SetPosition(first + cell * (cellSize + spacing));
    ++index;
  }
}

void Table::Reposition() {
  const std::vector<Node> children = ActiveChildren(object());
  const auto length_of = [&](const Node& child) { return isRow ? child->size().x : child->size().y; };
  // There is one gap fewer than there are children. Lengths 40 and 60 with spacing 10 total 110,
  // and the centres lie at -35 and 25.
  float total = -spacing;
  for (const Node& child : children) total += length_of(child) + spacing;

  const Vec2 direction = isRow ? Vec2{1, 0} : Vec2{0, -1};
  float edge = -total / 2;
  for (const Node& child : children) {
    child->SetPosition(direction * (edge + length_of(child) / 2));
    edge += length_of(child) + spacing;
  }
}

void Anchor::Pin(Vec2 anchor, Vec2 pivot, Vec2 offset) {
  anchor_ = anchor;
  pivot_ = pivot;
  offset_ = offset;
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  // With anchor and pivot 1, offset -20, a parent 800 wide and an object 100 wide, x is 400 - 20 -
  // 50 = 330.
  object().SetPosition((anchor - kMiddle) * object().parent()->size() + offset - (pivot - kMiddle) * object().size());
}

void Stretch::SetTopOffset(int offset) {
  top_offset_ = offset;
  const Vec2 extra{0, static_cast<float>(offset)};
  object().SetSize(object().parent()->size() + extra);
  // Moving up by half the extra height keeps the bottom edge in place.
  object().SetPosition(extra * 0.5f);
}

}  // namespace quillory
