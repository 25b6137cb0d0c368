// Pairs of tube centres closer than a distance, found through a grid of buckets instead of comparing
// every pair: each centre is compared only with those of its own and the neighbouring cells.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/layout_result.h"

namespace ruvo::checks {

struct ClosePairs {
  // Tube numbers (1 ... tubeCount) of the pairs whose centres are closer than `limit`.
  std::vector<std::pair<int, int>> pairs;
  // The smallest centre distance of any pair (mm), exact whenever it is below `reach`; none with fewer
  // than two tubes or when no two tubes lie in neighbouring cells.
  std::optional<double> smallest;
};

// The pairs of `layout`'s tubes closer than `limit` mm; `reach` (mm, at least `limit`) is the smallest
// size of a grid cell. Linear in the number of tubes for a layout whose tubes are at least about
// `reach` apart: the cells grow where a finer grid would hold many more cells than tubes.
ClosePairs FindClosePairs(const LayoutResult& layout, double limit, double reach);

}  // namespace ruvo::checks
