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
  // The offsets are never negative, so truncation is the floor (without a call per centre).
  auto cellOfCentre = [&](const CircleRecord& tube) {
    const long long cx = std::min(nx - 1, static_cast<long long>((tube.x - minX) / cell));
    const long long cy = std::min(ny - 1, static_cast<long long>((tube.y - minY) / cell));
    return static_cast<int>(cy * nx + cx);
  };

  // start[c] ... start[c + 1] - 1: the slots of cell c, each a tube's number; the comparisons read
  // the centres from the layout's table, which is already in memory, rather than from a copy (at 92 000
  // tubes a copy costs more in fresh pages than it saves). Each centre's cell is formed again rather
  // than kept.
  std::vector<int> start(static_cast<size_t>(nx * ny) + 1, 0);
  for (int k = 1; k <= n; ++k) ++start[static_cast<size_t>(cellOfCentre(layout.Tube(k))) + 1];
  for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  std::vector<int> slots(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) slots[static_cast<size_t>(start[static_cast<size_t>(cellOfCentre(layout.Tube(k)))]++)] = k;
  // Filling moved each cell's start to the next cell's: back by one cell.
  std::copy_backward(start.begin(), start.end() - 2, start.end() - 1);
  start[0] = 0;

  // The neighbours that follow a cell are the next one in its row and the three below it (left,
  // under, right): each pair of neighbouring cells once. The cells of a row lie side by side in the
  // slots, so each is one run of slots.
  double smallestSquare = INFINITY;
  const double limitSquare = limit * limit;
  auto square = [](const CircleRecord& a, const CircleRecord& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
  };
  // The least square first, in registers; the pairs, which a sound sheet does not have, only in a run
  // that holds one.
  auto compareRun = [&](int a, int first, int last) {
    const CircleRecord& centre = layout.Tube(a);
    double least = INFINITY;
    for (int j = first; j < last; ++j) least = std::min(least, square(centre, layout.Tube(slots[static_cast<size_t>(j)])));
    smallestSquare = std::min(smallestSquare, least);
    if (!(least < limitSquare)) return;
    for (int j = first; j < last; ++j) {
      const int b = slots[static_cast<size_t>(j)];
      if (square(centre, layout.Tube(b)) < limitSquare) found.pairs.emplace_back(std::min(a, b), std::max(a, b));
    }
  };
  for (long long cy = 0; cy < ny; ++cy) {
    for (long long cx = 0; cx < nx; ++cx) {
      const size_t c = static_cast<size_t>(cy * nx + cx);
      const int first = start[c];
      const int last = start[c + 1];
      if (first == last) continue;
      const int rightEnd = cx + 1 < nx ? start[c + 2] : last;
      int belowFirst = 0, belowLast = 0;
      if (cy + 1 < ny) {
        const size_t below = c + static_cast<size_t>(nx);
        belowFirst = start[cx > 0 ? below - 1 : below];
        belowLast = start[cx + 1 < nx ? below + 2 : below + 1];
      }
      for (int i = first; i < last; ++i) {
        const int a = slots[static_cast<size_t>(i)];
        compareRun(a, i + 1, rightEnd);
        compareRun(a, belowFirst, belowLast);
      }
    }
  }
  if (std::isfinite(smallestSquare)) found.smallest = std::sqrt(smallestSquare);
  return found;
}

}  // namespace ruvo::checks
