// The pictures of the rules pages, put together from the game's own sprites. Each fills 330 x 330 units around the
// origin of the object that it is given.
#pragma once

#include <vector>

#include "engine/game_object.h"

namespace quillory {

void DrawGoal(const Node& picture);
void DrawStart(const Node& picture);
void DrawMove(const Node& picture);
void DrawCapture(const Node& picture);
void DrawSafety(const Node& picture);
void DrawExtraRoll(const Node& picture);
void DrawFinish(const Node& picture);
void DrawSnakes(const Node& picture);
void DrawOnline(const Node& picture);
void DrawFriends(const Node& picture);

void DrawDots(const Node& picture);
void DrawChain(const Node& picture);
void DrawSuperFast(const Node& picture);
void DrawFastForward(const Node& picture);
void DrawClassic(const Node& picture);

// Purple dots of this size, linked from each to the next.
void AddDotChain(const Node& parent, const std::vector<Vec2>& dots, float side);

}  // namespace quillory
