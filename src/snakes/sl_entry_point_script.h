// The start slot, in which the tokens that have yet to enter the board stand side by side.
#pragma once

#include "engine/game_object.h"

namespace quillory {

class SL_EntryPointScript : public Component {
 public:
  void UpdateGotuSizeAndPos() { AdjestTheSize(object().Children()); }

 private:
  void OnFrame() override { UpdateGotuSizeAndPos(); }
  static void AdjestTheSize(const std::vector<Node>& tokens);
};

}  // namespace quillory
