// The captions of the layout against one computer.
#pragma once

#include "base/script_localization.h"
#include "engine/widgets/label.h"

namespace quillory {

class AIBoardScript : public Component {
 public:
  Ref<Label> lbl_You;
  Ref<Label> lbl_Computer;

 private:
  void OnStart() override {
    lbl_You->SetText(ScriptLocalization::Get("You"));
    lbl_Computer->SetText(ScriptLocalization::Get("Com"));
  }
};

}  // namespace quillory
