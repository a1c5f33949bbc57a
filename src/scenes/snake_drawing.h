// One friendly snake as SVG: the line along which it winds, and its body and face. Here y points down.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace quillory {

// Evenly spread points from the head to the tip of the tail.
using Spine = std::vector<Vec2>;

// Of several ways to wind from `head` to `tail`, the one that best keeps inside `bounds` and clear of `obstacles`.
Spine WindSnake(Vec2 head, Vec2 tail, std::span<const Vec2> obstacles, const Rect& bounds);

// Each `look`, counted from 0, has other colours or another pattern.
std::string DrawSnakeBody(const Spine& spine, int look);
std::string DrawSnakeHead(const Spine& spine, int look);

}  // namespace quillory
