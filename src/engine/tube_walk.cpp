// The tube walk and its four hook points for the partition lanes.
#include "engine/tube_walk.h"

#include <cmath>
#include <numbers>

#include "base/messages.h"
#include "engine/lattice.h"
#include "engine/layout.h"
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

  PartitionLanes lanes({request.passCode, d0, result.bs, request.rotated, request.partitionOffset, Rl,
                        lattice});
  PixelGuard guard(view, origin, radius);
  std::vector<CircleRecord>& table = result.CircleTable;

  WalkState walk;
  walk.y = FirstRowHeight(result, lattice);
  for (;;) {
    walk.x_start = walk.row % 2 == 0 ? 0 : lattice.oddRowOffset;
    lanes.RowStart(walk);
    walk.x = walk.x_start;
    for (;;) {
      lanes.BeforeCandidate(walk);
      const double x = walk.x;
      const double y = walk.y;
      guard.Candidate(x, y);
      // Strictly inside: a candidate exactly on Rl - d0/2 is outside. Its failure ends the row.
      if (!(Rl - d0 / 2 > std::sqrt(x * x + y * y))) break;
      // The bend lane of a U-tube bundle holds no tube. A lane jump of the first row (which measures
      // from the axis) can land below the bend radius: such a row is left empty and the walk goes on
      // upwards. Never for straight tubes, whose bend radius is 0.
      if (y < result.bendRadius) break;

      const bool offVertical = x > kZeroThreshold;
      const bool offHorizontal = y > kZeroThreshold;
      const int added = 1 + offVertical + offHorizontal + (offVertical && offHorizontal);
      if (walk.tubeCount + added > kMaxTubeRecords) throw UserError(messages::kTooManyTubes);
      guard.Images(offVertical, offHorizontal);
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
    if (!(Rl - d0 / 2 > walk.y)) break;
    walk.y = walk.y + lattice.rowStep;
  }

  result.tubeCount = walk.tubeCount;
  result.BandCount = lanes.BandCount();
  result.InnerBandCount = lanes.InnerBandCount();
}

}  // namespace ruvo
