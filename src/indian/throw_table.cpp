#include "indian/throw_table.h"

#include <array>

namespace quillory {
namespace {

// The first entry is never drawn, so 1, 4 and 8 each come once in nine throws.
constexpr std::array arrDaiNumber{1, 2, 3, 4, 3, 2, 8, 2, 3, 1};
constexpr int kCaptureHelpDivisor = 6;

}  // namespace

int DrawFromThrowTable(const std::vector<int>& capture_distances, Random& random) {
  const int number = arrDaiNumber[random.Between(1, static_cast<int>(arrDaiNumber.size()) - 1)];
  const bool helps_to_capture = random.Below(100) % kCaptureHelpDivisor == 0;
  return helps_to_capture && !capture_distances.empty() ? random.Pick(capture_distances) : number;
}

}  // namespace quillory
