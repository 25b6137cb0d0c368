// The holes added by hand while a tube sheet is built, found by position: a hash of square cells that
// grows with every hole added, so that an edit looks at the few holes around it, never at all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ruvo {

class AddedHoleGrid {
 public:
  // `cell` (mm, > 0) must not be smaller than any distance searched for.
  explicit AddedHoleGrid(double cell) : cell_(cell) {}

  // Files the hole `id` at (x, y) mm.
  void Insert(double x, double y, std::size_t id);

  // Calls visit(id) for every hole in the 3 x 3 cells around (x, y) mm: every one within a cell of it,
  // and some farther, which the caller tells apart by their own positions.
  template <typename Visit>
  void ForEachAround(double x, double y, Visit&& visit) const {
    const std::int64_t cx = CellOf(x), cy = CellOf(y);
    for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
      for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        const auto found = cells_.find(Key(i, j));
        if (found == cells_.end()) continue;
        for (const std::size_t id : found->second) visit(id);
      }
    }
  }

 private:
  std::int64_t CellOf(double v) const;
  static std::uint64_t Key(std::int64_t cx, std::int64_t cy);

  double cell_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
};

}  // namespace ruvo
