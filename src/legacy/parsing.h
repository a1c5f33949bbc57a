// Numbers and vectors read from text, the same way in every locale.
#pragma once

#include <string_view>

#include "base/util_conversions.h"

namespace quillory {

// These two throw std::invalid_argument for a text of another form.
// A finite number such as "-1.5", with or without spaces around it.
float ParseFloat(std::string_view text);
// "x,y,z"; further parts are ignored.
Util::Vector3 ParseVector3(std::string_view text);

}  // namespace quillory
