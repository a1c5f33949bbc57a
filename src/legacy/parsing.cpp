#include "legacy/parsing.h"

#include <cmath>
#include <stdexcept>

#include "engine/text.h"

namespace quillory {

float ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return *number;
}

Util::Vector3 ParseVector3(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" is not three numbers", text));
  return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

}  // namespace quillory
