// The grid of the position index.
#include "built/position_index.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ruvo {

PositionIndex::PositionIndex(std::span<const CircleRecord> points, double cell) : cell_(cell) {
  entries_.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    entries_.push_back({Key(CellOf(points[i].x), CellOf(points[i].y)), points[i].x, points[i].y,
                        static_cast<int>(i)});
  }
  SortByKey();
}

// By key, as the ranges read them: the key orders cells by the unsigned 32 bits of their column, then
// of their row, so a negative column follows the positive ones. Where the cells are not many more
// than the points (a layout's holes at cells of the pitch) a counting sort over the cells does it in
// linear time, equal keys in the points' order; else a sort.
void PositionIndex::SortByKey() {
  const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  if (entries_.empty()) return;
  const auto column = [](const Entry& e) { return static_cast<std::int32_t>(e.key >> 32); };
  const auto row = [](const Entry& e) { return static_cast<std::int32_t>(e.key & 0xffffffffu); };
  std::int64_t minX = column(entries_.front()), maxX = minX, minY = row(entries_.front()), maxY = minY;
  for (const Entry& e : entries_) {
    minX = std::min<std::int64_t>(minX, column(e));
    maxX = std::max<std::int64_t>(maxX, column(e));
    minY = std::min<std::int64_t>(minY, row(e));
    maxY = std::max<std::int64_t>(maxY, row(e));
  }
  const std::int64_t nx = maxX - minX + 1;
  const std::int64_t ny = maxY - minY + 1;
  if (static_cast<double>(nx) * static_cast<double>(ny) > 4.0 * static_cast<double>(entries_.size()) + 1024) {
    std::sort(entries_.begin(), entries_.end(), byKey);
    return;
  }
  minX_ = minX, maxX_ = maxX, minY_ = minY, maxY_ = maxY;
  const auto cell = [&](const Entry& e) { return DenseCell(column(e), row(e)); };
  // Kept: the entries of a cell found in one step instead of a search through all of them.
  cellStart_.assign(static_cast<size_t>(nx * ny) + 1, 0);
  for (const Entry& e : entries_) ++cellStart_[cell(e) + 1];
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  std::vector<Entry> sorted(entries_.size());
  for (const Entry& e : entries_) sorted[cellStart_[cell(e)]++] = e;
  // Filling moved each cell's start to the next cell's: back by one cell.
  std::copy_backward(cellStart_.begin(), cellStart_.end() - 2, cellStart_.end() - 1);
  cellStart_[0] = 0;
  entries_ = std::move(sorted);
}

size_t PositionIndex::DenseCell(std::int64_t column, std::int64_t row) const {
  // A value's place in the unsigned order of the values from `low` to `high`.
  const auto rank = [](std::int64_t v, std::int64_t low, std::int64_t high) {
    return low < 0 && high >= 0 && v < 0 ? high + 1 + (v - low) : (low < 0 && high >= 0 ? v : v - low);
  };
  return static_cast<size_t>(rank(column, minX_, maxX_) * (maxY_ - minY_ + 1) + rank(row, minY_, maxY_));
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
  if (cellStart_.empty()) {
    return std::equal_range(entries_.begin(), entries_.end(), Entry{key, 0, 0, 0},
                            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }
  const std::int64_t column = static_cast<std::int32_t>(key >> 32);
  const std::int64_t row = static_cast<std::int32_t>(key & 0xffffffffu);
  if (column < minX_ || column > maxX_ || row < minY_ || row > maxY_) return {entries_.end(), entries_.end()};
  const size_t c = DenseCell(column, row);
  return {entries_.begin() + cellStart_[c], entries_.begin() + cellStart_[c + 1]};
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
