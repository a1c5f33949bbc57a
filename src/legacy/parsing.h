// Lists, numbers and vectors read from text, the same way in every locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/util_conversions.h"

namespace quillory {

// Empty parts are kept, and none is trimmed.
std::vector<std::string> SplitAtCommas(std::string_view text);

// These two throw std::invalid_argument for a text of another form.
// A finite number such as "-1.5", with or without spaces around it.
float ParseFloat(std::string_view text);
// "x,y,z"; further parts are ignored.
Util::Vector3 ParseVector3(std::string_view text);

}  // namespace quillory
