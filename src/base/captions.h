// Captions that follow the interface language, shown or hidden.
#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace quillory {

// Shows the term's text now and after every change of language, until the label is given another term.
void Localize(const Ref<Label>& label, std::string term);
// Runs `refresh` now and after every change of language, for as long as the object lives. An object has one such job.
void FollowLanguage(const Node& node, Action<> refresh);

// Makes an enabled language the current one and refreshes all that follows it. Any other name changes nothing.
void ChangeLanguage(std::string_view language);
bool IsRightToLeft();

}  // namespace quillory
