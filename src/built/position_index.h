// Points found by position: a square grid of cells, sorted once, searched in the 3 x 3 cells around
// a point. Holds its own copy of the points, so it outlives the table it was made from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/records.h"

namespace ruvo {

class PositionIndex {
 public:
  PositionIndex() = default;
  // Indexes points[i] as i. `cell` (mm, > 0) must not be smaller than any distance searched for.
  PositionIndex(std::span<const CircleRecord> points, double cell);

  // The index of the point nearest (x, y) within `tolerance` mm, or -1.
  int Find(double x, double y, double tolerance) const;

  // Calls visit(i) for every point closer than `distance` mm to (x, y); `distance` at most a cell.
  template <typename Visit>
  void ForEachNear(double x, double y, double distance, Visit&& visit) const {
    const std::int64_t cx = CellOf(x), cy = CellOf(y);
    for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
      for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        const auto [first, last] = Range(Key(i, j));
        for (auto e = first; e != last; ++e) {
          const double dx = e->x - x, dy = e->y - y;
          if (dx * dx + dy * dy < distance * distance) visit(e->index);
        }
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t key;
    double x;
    double y;
    int index;
  };
  using Iterator = std::vector<Entry>::const_iterator;

  std::int64_t CellOf(double v) const;
  static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
  void SortByKey();
  // The place of cell (column, row) in the dense grid's order, which is the keys' order.
  size_t DenseCell(std::int64_t column, std::int64_t row) const;
  std::pair<Iterator, Iterator> Range(std::uint64_t key) const;

  double cell_ = 1;
  std::vector<Entry> entries_;  // by key
  // Where the points' cells are not many more than the points: the first entry of each cell of the
  // box minX_ ... maxY_ in the keys' order, and one past the last. Empty otherwise.
  std::vector<std::uint32_t> cellStart_;
  std::int64_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace ruvo
