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

  // start[c] ... start[c + 1] - 1: the slots of cell c. The centres are copied into their slots, so
  // the comparisons read neighbouring memory. Each centre's cell is formed again rather than kept: a
  // division is cheaper than the memory of 92 000 of them.
  std::vector<int> start(static_cast<size_t>(nx * ny) + 1, 0);
  for (int k = 1; k <= n; ++k) ++start[static_cast<size_t>(cellOfCentre(layout.Tube(k))) + 1];
  for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  struct Slot {
    double x, y;
    int tube;
  };
  std::vector<Slot> slots(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    slots[static_cast<size_t>(start[static_cast<size_t>(cellOfCentre(tube))]++)] = {tube.x, tube.y, k};
  }
  // Filling moved each cell's start to the next cell's: back by one cell.
  std::copy_backward(start.begin(), start.end() - 2, start.end() - 1);
  start[0] = 0;

  // The neighbours that follow a cell are the next one in its row and the three below it (left,
  // under, right): each pair of neighbouring cells once. The cells of a row lie side by side in the
  // slots, so each is one run of slots.
  double smallestSquare = INFINITY;
  const double limitSquare = limit * limit;
  auto square = [](const Slot& a, const Slot& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
  };
  // The least square first, in registers; the pairs, which a sound sheet does not have, only in a run
  // that holds one.
  auto compareRun = [&](const Slot& a, int first, int last) {
    double least = INFINITY;
    for (int j = first; j < last; ++j) least = std::min(least, square(a, slots[static_cast<size_t>(j)]));
    smallestSquare = std::min(smallestSquare, least);
    if (!(least < limitSquare)) return;
    for (int j = first; j < last; ++j) {
      const Slot& b = slots[static_cast<size_t>(j)];
      if (square(a, b) < limitSquare) found.pairs.emplace_back(std::min(a.tube, b.tube), std::max(a.tube, b.tube));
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
        const Slot& a = slots[static_cast<size_t>(i)];
        compareRun(a, i + 1, rightEnd);
        compareRun(a, belowFirst, belowLast);
      }
    }
  }
  if (std::isfinite(smallestSquare)) found.smallest = std::sqrt(smallestSquare);
  return found;
}

}  // namespace ruvo::checks
