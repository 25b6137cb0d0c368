// The grid of the position index.
#include "built/position_index.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

PositionIndex::PositionIndex(std::span<const CircleRecord> points, double cell) : cell_(cell) {
  entries_.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    entries_.push_back({Key(CellOf(points[i].x), CellOf(points[i].y)), points[i].x, points[i].y,
                        static_cast<int>(i)});
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

std::int64_t PositionIndex::CellOf(double v) const {
  // Far points (absurd sizes) share the outermost cells: still found, only searched more slowly.
  const double c = std::floor(v / cell_);
  return static_cast<std::int64_t>(std::clamp(c, -1e9, 1e9));
}

std::uint64_t PositionIndex::Key(std::int64_t cx, std::int64_t cy) {
  return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

std::pair<PositionIndex::Iterator, PositionIndex::Iterator> PositionIndex::Range(std::uint64_t key) const {
  return std::equal_range(entries_.begin(), entries_.end(), Entry{key, 0, 0, 0},
                          [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

int PositionIndex::Find(double x, double y, double tolerance) const {
  int best = -1;
  double bestDistance = tolerance * tolerance;
  const std::int64_t cx = CellOf(x), cy = CellOf(y);
  for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
      const auto [first, last] = Range(Key(i, j));
      for (auto e = first; e != last; ++e) {
        const double d = (e->x - x) * (e->x - x) + (e->y - y) * (e->y - y);
        if (d <= bestDistance) {
          bestDistance = d;
          best = e->index;
        }
      }
    }
  }
  return best;
}

}  // namespace ruvo
