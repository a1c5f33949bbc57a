// JSON values, declared only. Whoever builds or takes one apart by hand includes <nlohmann/json.hpp>.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace quillory {

using Json = nlohmann::json;
// A JSON object, or null for none.
using JsonRecord = std::shared_ptr<Json>;

}  // namespace quillory
