// Drilling order and spatial queries over a layout's tubes.
#include "app/tube_index.h"

#include <algorithm>


namespace ruvo::app {

TubeIndex::TubeIndex(const LayoutResult& result, DrillingPath path) : path_(path) {
  // The drilling list's rows, so a hole's number is the same on screen and in the file; a row is the
  // tubes of one y.
  std::vector<int> order = DrillingOrder(result, DrillingPath::Rows);
  const int count = static_cast<int>(order.size());
  for (int p = 0; p < count;) {
    const double y = result.Tube(order[static_cast<size_t>(p)]).y;
    int end = p + 1;
    while (end < count && result.Tube(order[static_cast<size_t>(end)]).y == y) ++end;
    rows_.push_back({y, p, end - p});
    p = end;
  }
  tube_ = std::move(order);
  x_.resize(tube_.size());
  rowOf_.resize(tube_.size());
  position_.resize(tube_.size());
  for (size_t row = 0; row < rows_.size(); ++row) {
    for (int p = rows_[row].first; p < rows_[row].first + rows_[row].count; ++p) {
      const auto at = static_cast<size_t>(p);
      x_[at] = result.Tube(tube_[at]).x;
      rowOf_[at] = static_cast<int>(row);
      position_[static_cast<size_t>(tube_[at] - 1)] = p;
    }
  }
}

int TubeIndex::NumberAt(int p) const {
  const int row = rowOf_[static_cast<size_t>(p)];
  // A serpentine path takes every second row (the 2nd, 4th, ... from the top) from its right end.
  if (path_ == DrillingPath::Serpentine && row % 2 == 1) {
    const Row& r = rows_[static_cast<size_t>(row)];
    return r.first + (r.first + r.count - 1 - p) + 1;
  }
  return p + 1;
}

TubeIndex::Place TubeIndex::PlaceOf(int k) const {
  const int p = position_[static_cast<size_t>(k - 1)];
  const int row = rowOf_[static_cast<size_t>(p)];
  return {NumberAt(p), row + 1, p - rows_[static_cast<size_t>(row)].first + 1};
}

int TubeIndex::FirstRowAtOrBelow(double y) const {
  const auto it = std::partition_point(rows_.begin(), rows_.end(), [y](const Row& r) { return r.y > y; });
  return static_cast<int>(it - rows_.begin());
}

int TubeIndex::FirstInRowFrom(const Row& row, double x) const {
  const auto begin = x_.begin() + row.first;
  return static_cast<int>(std::lower_bound(begin, begin + row.count, x) - x_.begin());
}

int TubeIndex::TubeNear(double x, double y, double reach) const {
  int best = 0;
  double bestDistance = reach * reach;
  ForEachIn(x - reach, x + reach, y - reach, y + reach, [&](int p) {
    const double dx = XAt(p) - x;
    const double dy = YAt(p) - y;
    const double distance = dx * dx + dy * dy;
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = TubeAt(p);
    }
  });
  return best;
}

}  // namespace ruvo::app
