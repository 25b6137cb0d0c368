// The bucket grid: a counting sort of the centres by cell, then each cell against itself and the four
// neighbours that follow it, so every neighbouring pair is seen once.
#include "checks/close_pairs.h"

#include <algorithm>
#include <cmath>

namespace ruvo::checks {

ClosePairs FindClosePairs(const LayoutResult& layout, double limit, double reach) {
  ClosePairs found;
  const int n = layout.tubeCount;
  if (n < 2) return found;

  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (int k = 1; k <= n; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    minX = std::min(minX, tube.x);
    maxX = std::max(maxX, tube.x);
    minY = std::min(minY, tube.y);
    maxY = std::max(maxY, tube.y);
  }
  // Cells no smaller than `reach`, and never many more of them than tubes.
  const double budget = 4.0 * n + 1024;
  double cell = std::max(reach, std::max(maxX - minX, maxY - minY) / std::sqrt(budget));
  auto cellsAcross = [&](double span) { return static_cast<long long>(std::floor(span / cell)) + 1; };
  while (static_cast<double>(cellsAcross(maxX - minX)) * static_cast<double>(cellsAcross(maxY - minY)) > budget) {
    cell *= 2;
  }
  const long long nx = cellsAcross(maxX - minX);
  const long long ny = cellsAcross(maxY - minY);
  auto column = [&](double x) { return std::min(nx - 1, static_cast<long long>(std::floor((x - minX) / cell))); };
  auto row = [&](double y) { return std::min(ny - 1, static_cast<long long>(std::floor((y - minY) / cell))); };

  // start[c] ... start[c + 1] - 1: the slots of cell c. The centres are copied into their slots, so
  // the comparisons read neighbouring memory.
  std::vector<int> cellOf(static_cast<size_t>(n));
  std::vector<int> start(static_cast<size_t>(nx * ny) + 1, 0);
  for (int k = 1; k <= n; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    const int c = static_cast<int>(row(tube.y) * nx + column(tube.x));
    cellOf[static_cast<size_t>(k) - 1] = c;
    ++start[static_cast<size_t>(c) + 1];
  }
  for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  struct Slot {
    double x, y;
    int tube;
  };
  std::vector<Slot> slots(static_cast<size_t>(n));
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int k = 1; k <= n; ++k) {
      const CircleRecord& tube = layout.Tube(k);
      slots[static_cast<size_t>(fill[static_cast<size_t>(cellOf[static_cast<size_t>(k) - 1])]++)] = {tube.x, tube.y, k};
    }
  }

  double smallestSquare = INFINITY;
  const double limitSquare = limit * limit;
  auto compare = [&](const Slot& a, const Slot& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double square = dx * dx + dy * dy;
    smallestSquare = std::min(smallestSquare, square);
    if (square < limitSquare) found.pairs.emplace_back(std::min(a.tube, b.tube), std::max(a.tube, b.tube));
  };
  constexpr long long kNeighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (long long cy = 0; cy < ny; ++cy) {
    for (long long cx = 0; cx < nx; ++cx) {
      const size_t c = static_cast<size_t>(cy * nx + cx);
      const int first = start[c];
      const int last = start[c + 1];
      if (first == last) continue;
      for (int i = first; i < last; ++i) {
        for (int j = i + 1; j < last; ++j) compare(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
      }
      for (const auto& [ox, oy] : kNeighbours) {
        const long long qx = cx + ox;
        const long long qy = cy + oy;
        if (qx < 0 || qx >= nx || qy >= ny) continue;
        const size_t q = static_cast<size_t>(qy * nx + qx);
        for (int i = first; i < last; ++i) {
          for (int j = start[q]; j < start[q + 1]; ++j) compare(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
        }
      }
    }
  }
  if (std::isfinite(smallestSquare)) found.smallest = std::sqrt(smallestSquare);
  return found;
}

}  // namespace ruvo::checks
