// The unedited layout's indexes.
#include "built/base_layout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/compartments.h"
#include "engine/u_tubes.h"

namespace ruvo {

namespace {

// The holes in rows from the top, each from the left. Laid in bands of half a row first (a counting
// sort: linear where a sort of 92 000 holes is not), then each band sorted: the band falls as y
// falls, so the order is the one a sort of them all gives.
std::vector<CircleRecord> RowsFromTheTop(std::span<const CircleRecord> holes, double rowStep) {
  const auto fromTheTop = [](const CircleRecord& a, const CircleRecord& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; };
  std::vector<CircleRecord> sorted(holes.begin(), holes.end());
  if (sorted.empty()) return sorted;
  const auto [low, high] = std::minmax_element(sorted.begin(), sorted.end(),
                                               [](const CircleRecord& a, const CircleRecord& b) { return a.y < b.y; });
  const double top = high->y;
  const double band = rowStep / 2;
  const double bands = band > 0 ? std::floor((top - low->y) / band) + 1 : INFINITY;
  if (!(bands <= 4.0 * static_cast<double>(sorted.size()) + 1024)) {
    std::sort(sorted.begin(), sorted.end(), fromTheTop);
    return sorted;
  }
  const auto bandOf = [&](const CircleRecord& c) { return static_cast<size_t>(std::floor((top - c.y) / band)); };
  std::vector<size_t> start(static_cast<size_t>(bands) + 1, 0);
  for (const CircleRecord& c : holes) ++start[bandOf(c) + 1];
  for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::vector<size_t> fill(start.begin(), start.end() - 1);
  for (const CircleRecord& c : holes) sorted[fill[bandOf(c)]++] = c;
  for (size_t b = 0; b + 1 < start.size(); ++b) {
    std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(start[b]), sorted.begin() + static_cast<std::ptrdiff_t>(start[b + 1]),
              fromTheTop);
  }
  return sorted;
}

}  // namespace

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

  const std::vector<CircleRecord> sorted = RowsFromTheTop(holes, lattice_.rowStep);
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
