// One of several options of which the player picks one: its button, and the mark that shows while it is the one.
#pragma once

#include "engine/game_object.h"

namespace quillory {

struct Choice {
  Node button;
  Node mark;
};

// Shows the mark of `picked`, which is an element of `choices`, and hides the others.
template <class Choices>
void MarkOnly(const Choices& choices, const Choice& picked) {
  for (const Choice& choice : choices) choice.mark->SetActive(&choice == &picked);
}

}  // namespace quillory
