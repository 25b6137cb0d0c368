// The unedited layout's indexes.
#include "built/base_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/compartments.h"
#include "engine/u_tubes.h"

namespace ruvo {

BaseLayout::BaseLayout(LayoutResult layout)
    : layout_(std::move(layout)),
      lattice_(MakeLattice(layout_.request.pattern, layout_.request.rotated, layout_.request.Pt)) {
  const std::span<const CircleRecord> holes(layout_.CircleTable.data() + 2, static_cast<size_t>(layout_.tubeCount));
  // A cell of the pitch: every hole near a point lies in the 3 x 3 cells around it.
  index_ = PositionIndex(holes, std::max(layout_.request.Pt, 4 * kPositionTolerance));
  partitionPlates_ = PlacePartitionPlates(layout_);
  compartments_ = TubeCompartments(layout_, partitionPlates_);
  // The two legs of a U-tube are one tube: an edit of either acts on both.
  partners_ = UTubePartners(layout_);

  // Rows from the top, each from the left.
  std::vector<CircleRecord> sorted(holes.begin(), holes.end());
  std::sort(sorted.begin(), sorted.end(), [](const CircleRecord& a, const CircleRecord& b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
  });
  rowX_.reserve(sorted.size());
  for (const CircleRecord& tube : sorted) {
    if (rows_.empty() || rows_.back().y != tube.y) rows_.push_back({tube.y, rowX_.size(), rowX_.size()});
    rowX_.push_back(tube.x);
    rows_.back().end = rowX_.size();
  }
}

std::optional<CircleRecord> BaseLayout::NearestLatticePoint(double x, double y) const {
  if (rows_.empty()) return std::nullopt;
  // Rows run from the top: the first row not above y, and the one before it.
  const auto below = std::lower_bound(rows_.begin(), rows_.end(), y, [](const Row& r, double v) { return r.y > v; });
  auto row = below == rows_.end() ? below - 1 : below;
  if (below != rows_.begin() && (below == rows_.end() || std::fabs((below - 1)->y - y) < std::fabs(below->y - y))) {
    row = below - 1;
  }
  const auto first = rowX_.begin() + static_cast<std::ptrdiff_t>(row->begin);
  const auto last = rowX_.begin() + static_cast<std::ptrdiff_t>(row->end);
  auto nearest = std::lower_bound(first, last, x);
  if (nearest == last || (nearest != first && std::fabs(*(nearest - 1) - x) < std::fabs(*nearest - x))) --nearest;
  const double step = lattice_.columnStep;
  const double k = std::round((x - *nearest) / step);
  return CircleRecord{*nearest + k * step, row->y, layout_.request.d0 / 2};
}

}  // namespace ruvo
