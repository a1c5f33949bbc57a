#include "legacy/parsing.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text.h"

namespace quillory {

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

float ParseFloat(std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

Util::Vector3 ParseVector3(std::string_view text) {
  const std::vector<std::string> parts = SplitAtCommas(text);
  if (parts.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" is not three numbers", text));
  return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

}  // namespace quillory
