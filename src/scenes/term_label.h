// Gives the label on its object a term's text whenever it is shown, so that it follows a change of language.
#pragma once

#include "base/script_localization.h"
#include "engine/widgets/label.h"

namespace quillory {

class TermLabel : public Component {
 public:
  explicit TermLabel(std::string term) : term_(std::move(term)) {}

 private:
  void OnEnable() override { node()->Get<Label>()->SetText(ScriptLocalization::Get(term_)); }

  std::string term_;
};

}  // namespace quillory
