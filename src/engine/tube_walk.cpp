// The tube walk and its four hook points for the partition lanes.
#include "engine/tube_walk.h"

#include <cmath>
#include <numbers>

#include "base/messages.h"
#include "engine/lattice.h"
#include "engine/layout.h"
#include "engine/layout_summary.h"
#include "engine/partition_lanes.h"
#include "engine/standard_clearances.h"
#include "geometry/tube_pixels.h"

namespace ruvo {
namespace {

double FirstRowHeight(const LayoutResult& result, const Lattice& lattice) {
  const LayoutRequest& request = result.request;
  if (HasHorizontalAxisPlate(request.passCode)) {
    const double beyondPlate = request.d0 / 2 + result.bs;
    // The bend lane: the innermost U-bend has at least the bend radius, so the first row lies no
    // closer to the axis than that radius (0 for straight tubes).
    return result.bendRadius > beyondPlate ? result.bendRadius : beyondPlate;
  }
  if (AllowsCentredRow(request.passCode)) return result.centred ? 0 : request.Pt / 2;
  return lattice.rowStep;
}

// The column of the first candidate of a row. Shifted columns move the whole lattice by half a column
// step: the rows that started on the axis start half a step out, and in the staggered patterns (whose
// odd-row offset is exactly half a step) the rows that started half a step out start on the axis, so
// every tube keeps its pitch to its neighbours and the field stays mirror-symmetric.
double RowStartColumn(const Lattice& lattice, int row, bool shiftedColumns) {
  const bool evenRow = row % 2 == 0;
  if (!shiftedColumns) return evenRow ? 0 : lattice.oddRowOffset;
  if (lattice.oddRowOffset == 0) return lattice.columnStep / 2;
  return evenRow ? lattice.oddRowOffset : 0;
}

// Where a tube's pixels could leave the int range (absurd sizes or frames), they are formed exactly
// as a drawing forms them, so the layout is refused the same way; elsewhere none can be refused and
// none is formed.
class PixelGuard {
 public:
  PixelGuard(const ViewTransform& view, Pixel origin, double radius)
      : view_(view), origin_(origin), radius_(radius) {}

  // Before the inside test: the candidate's centre and box.
  void Candidate(double x, double y) {
    if (y != rowY_) {
      rowY_ = y;
      rowSafe_ = std::fabs(y) + radius_ <= view_.SafeExtentY();
      if (!rowSafe_) {
        view_.PixelY(y);
        view_.PixelY(y - radius_);
        view_.PixelY(y + radius_);
      }
    }
    candidateSafe_ = rowSafe_ && std::fabs(x) + radius_ <= view_.SafeExtentX();
    if (!candidateSafe_) box_ = PlacedTubeBox(view_, x, y, radius_);
  }

  // For a recorded tube: the boxes of its images.
  void Images(bool offVertical, bool offHorizontal) const {
    if (candidateSafe_) return;
    if (offVertical) MirroredBox(box_, origin_, true, false);
    if (offHorizontal) MirroredBox(box_, origin_, false, true);
    if (offVertical && offHorizontal) MirroredBox(box_, origin_, true, true);
  }

 private:
  const ViewTransform& view_;
  Pixel origin_;
  double radius_;
  double rowY_ = NAN;
  bool rowSafe_ = false;
  bool candidateSafe_ = false;
  TubeBox box_{};
};

// The counts of CountCentreRow (engine/layout_summary.h) without shifted columns, kept as the walk
// places each tube with its images: the strips open at the first tube, and an image holds the placed
// tube's coordinates negated, so each group is counted from the placed tube. No second pass.
class CentreStrips {
 public:
  void Open(double x, double y) {
    columnTo_ = x + 0.1;
    rowTo_ = y + 0.1;
  }
  void Count(double x, double y, bool offVertical, bool offHorizontal) {
    const int v = offVertical, h = offHorizontal;
    column_ += (InColumn(x) + v * InColumn(-x)) * (1 + h);
    row_ += (InRow(y) + h * InRow(-y)) * (1 + v);
  }
  int Larger() const { return column_ > row_ ? column_ : row_; }

 private:
  int InColumn(double x) const { return static_cast<int>((-0.1 < x) & (x < columnTo_)); }
  int InRow(double y) const { return static_cast<int>((-0.1 < y) & (y < rowTo_)); }

  double columnTo_ = 0, rowTo_ = 0;
  int column_ = 0, row_ = 0;
};

}  // namespace

double EstimateTubeRecords(double Rl, int pattern, bool rotated, double Pt) {
  const Lattice lattice = MakeLattice(pattern, rotated, Pt);
  // One lattice point per rowStep x columnStep cell.
  return std::numbers::pi * Rl * Rl / (lattice.rowStep * lattice.columnStep);
}

void WalkTubeField(const ViewTransform& view, Pixel origin, LayoutResult& result) {
  const LayoutRequest& request = result.request;
  const double d0 = request.d0;
  const double radius = d0 / 2;
  const double Rl = result.effectiveLimitRadius;
  const Lattice lattice = MakeLattice(request.pattern, request.rotated, request.Pt);
  // The largest centre distance of a tube inside the exact limit circle, touching included.
  const double exactReach = result.fieldLimitRadius - d0 / 2 + kTouchingTolerance;
  const bool exact = result.exactField;

  PartitionLanes lanes({request.passCode, d0, result.bs, request.rotated, request.partitionOffset, Rl,
                        lattice});
  PixelGuard guard(view, origin, radius);
  std::vector<CircleRecord>& table = result.CircleTable;

  CentreStrips centre;
  WalkState walk;
  walk.y = FirstRowHeight(result, lattice);
  for (;;) {
    walk.x_start = RowStartColumn(lattice, walk.row, result.shiftedColumns);
    lanes.RowStart(walk);
    walk.x = walk.x_start;
    for (;;) {
      lanes.BeforeCandidate(walk);
      const double x = walk.x;
      const double y = walk.y;
      guard.Candidate(x, y);
      // The drawn circle: strictly inside, a candidate exactly on Rl - d0/2 is outside. The exact
      // circle: a touching candidate is inside. A failure ends the row.
      const double distance = std::sqrt(x * x + y * y);
      if (exact ? !(distance <= exactReach) : !(Rl - d0 / 2 > distance)) break;
      // The bend lane of a U-tube bundle holds no tube. A lane jump of the first row (which measures
      // from the axis) can land below the bend radius: such a row is left empty and the walk goes on
      // upwards. Never for straight tubes, whose bend radius is 0.
      if (y < result.bendRadius) break;

      const bool offVertical = x > kZeroThreshold;
      const bool offHorizontal = y > kZeroThreshold;
      const int added = 1 + offVertical + offHorizontal + (offVertical && offHorizontal);
      if (walk.tubeCount + added > kMaxTubeRecords) throw UserError(messages::kTooManyTubes);
      guard.Images(offVertical, offHorizontal);
      if (table.size() == 2) centre.Open(x, y);
      centre.Count(x, y, offVertical, offHorizontal);
      table.push_back({x, y, radius});
      if (offVertical) table.push_back({-x, y, radius});
      if (offHorizontal) table.push_back({x, -y, radius});
      if (offVertical && offHorizontal) table.push_back({-x, -y, radius});
      walk.tubeCount += added;

      lanes.AfterTube(walk);
      walk.x = walk.x + lattice.columnStep;
      walk.x_step = walk.x;
    }
    lanes.RowEnd(walk);
    walk.y_prev = walk.y;
    ++walk.row;
    if (exact ? !(walk.y < exactReach) : !(Rl - d0 / 2 > walk.y)) break;
    walk.y = walk.y + lattice.rowStep;
  }

  result.tubeCount = walk.tubeCount;
  // With shifted columns the centre column is found from every tube: counted after the walk.
  result.centreRowCount = result.shiftedColumns ? CountCentreRow(result) : centre.Larger();
  result.BandCount = lanes.BandCount();
  result.InnerBandCount = lanes.InnerBandCount();
  result.mainLaneRow = lanes.MainLaneRow();
  result.innerLaneRow = lanes.InnerLaneRow();
}

}  // namespace ruvo
