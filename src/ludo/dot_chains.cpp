/*
 * Each line of the grid is walked once, growing a run of flagged positions and dropping it at a
 * gap.
 */
#include "ludo/dot_chains.h"

namespace quillory {

std::vector<std::vector<int>> StraightChains(const DotFlags& flags, int length) {
  std::vector<std::vector<int>> chains;
  const auto scan = [&](int first, int step, int count) {
    std::vector<int> run;
    for (int position = first; count > 0; position += step, --count) {
      flags[position] ? run.push_back(position) : run.clear();
      // Chains may overlap: for length 3, flagged dots 0 to 3 give 0, 1, 2 and 1, 2, 3.
      if (std::ssize(run) >= length) chains.emplace_back(run.end() - length, run.end());
    }
  };
  for (int row = 0; row < kDotRows; ++row) scan(row * kDotColumns, 1, kDotColumns);
  // The columns would find each single dot again.
  if (length == 1) return chains;
  for (int column = 0; column < kDotColumns; ++column) scan(column, kDotColumns, kDotRows);
  return chains;
}

}  // namespace quillory
