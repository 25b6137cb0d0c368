// The cells of the added holes.
#include "built/added_hole_grid.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

void AddedHoleGrid::Insert(double x, double y, std::size_t id) { cells_[Key(CellOf(x), CellOf(y))].push_back(id); }

std::int64_t AddedHoleGrid::CellOf(double v) const {
  // Far points (absurd sizes) share the outermost cells, as in the position index: still found.
  const double c = std::floor(v / cell_);
  if (std::isnan(c)) return 0;
  return static_cast<std::int64_t>(std::clamp(c, -1e9, 1e9));
}

std::uint64_t AddedHoleGrid::Key(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

}  // namespace ruvo
