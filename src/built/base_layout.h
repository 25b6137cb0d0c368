// A laid-out tube sheet before any edit, with what edits need of it: its holes by position, its rows
// for the lattice's free positions, its compartments and plates. Made once per layout, then
// every edit is built on it.
#pragma once

#include <optional>
#include <vector>

#include "built/position_index.h"
#include "engine/lattice.h"
#include "engine/layout_result.h"
#include "engine/partition_plates.h"

namespace ruvo {

// Two positions within this distance (mm) are the same: far below any pitch, far above the rounding
// of a position written to a file and read back.
inline constexpr double kPositionTolerance = 0.01;

class BaseLayout {
 public:
  explicit BaseLayout(LayoutResult layout);

  const LayoutResult& layout() const { return layout_; }
  int holeCount() const { return layout_.tubeCount; }
  // Hole i (0 ... holeCount - 1) is tube i + 1 of the layout.
  const CircleRecord& hole(int i) const { return layout_.Tube(i + 1); }

  // The hole at (x, y) within kPositionTolerance, or -1.
  int Find(double x, double y) const { return index_.Find(x, y, kPositionTolerance); }
  const PositionIndex& index() const { return index_; }

  // The compartment of hole i at i.
  const std::vector<int>& compartments() const { return compartments_; }
  const Lattice& lattice() const { return lattice_; }
  // The partition plates where the unedited layout's lanes put them: an edit leaves them there.
  const PartitionPlates& partitionPlates() const { return partitionPlates_; }
  const std::vector<LineRecord>& plates() const { return partitionPlates_.lines; }

  // Holes edited together (the two legs of a U-tube): partners[i] is the hole edited with hole i, or
  // -1. A hand edit of either hole then edits both. Unpaired unless set.
  void SetPartners(std::vector<int> partners) { partners_ = std::move(partners); }
  int Partner(int i) const { return partners_.empty() ? -1 : partners_[static_cast<size_t>(i)]; }

  // The point of the layout's lattice nearest (x, y) mm: on the nearest row of holes, a whole number
  // of column steps from the nearest hole of that row (so a row split by a lane keeps each part's
  // phase). None for a layout without holes.
  std::optional<CircleRecord> NearestLatticePoint(double x, double y) const;

 private:
  struct Row {
    double y;
    size_t begin;  // into rowX_
    size_t end;
  };

  LayoutResult layout_;
  Lattice lattice_;
  PositionIndex index_;
  std::vector<int> compartments_;
  PartitionPlates partitionPlates_;
  std::vector<int> partners_;  // by hole; empty: none paired
  std::vector<Row> rows_;      // from the top
  std::vector<double> rowX_;   // x of every hole, row by row, ascending within a row
};

}  // namespace ruvo
