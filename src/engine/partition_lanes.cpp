// Pass-partition lanes. A plate on the horizontal axis comes from the first row's height and a plate
// on the vertical axis from the row start; every other plate is a lane at a fixed fraction of the
// effective limit radius, tested against each candidate. The tests and jumps are kept exactly as the
// counts that engineers compare depend on them, quirks included (x_step carried across rows, a lane
// met again after a jump, look-ahead lanes that only ever pend).
#include "engine/partition_lanes.h"

#include <cmath>

namespace ruvo {
namespace {

// Each fraction is the height (share of the radius) of a chord that cuts off a share of the circle.
constexpr double kThirdBand = 0.264932086725946;      // main lane of 6 and 63: band of one third
constexpr double kSixthSegment = 0.553292713164903;   // main lane of 62
constexpr double kQuarterSegment = 0.403972573479877; // main lane of 8, 12, 42 and 43
constexpr double kFifthSegment = 0.491861831301455;   // main lane of 10
constexpr double kEighthSegment = 0.634704593486525;  // main lane of 82
constexpr double kInnerQuarterBand = 0.197643955364018;  // inner lane of 82
constexpr double kCentralColumn = 0.264931888119511;     // central column lane of 10 and 12
constexpr double kOuterColumn = 0.21;                     // outer column lane of 12, plus the offset

double MainLaneFraction(PassCode code) {
  switch (code) {
    case 6: case 63: return kThirdBand;
    case 62: return kSixthSegment;
    case 8: case 12: case 42: case 43: return kQuarterSegment;
    case 10: return kFifthSegment;
    case 82: return kEighthSegment;
    default: return 0;
  }
}

// The vertical-axis plate runs from the first row (and, for these, ends at the main lane).
bool AxisPlateFromFirstRow(PassCode code) {
  switch (code) {
    case 4: case 6: case 8: case 22: case 43: case 62: case 82: return true;
    default: return false;
  }
}
bool AxisPlateEndsAtMainLane(PassCode code) { return code == 43 || code == 62 || code == 82; }
bool AxisPlateBeginsAtMainLane(PassCode code) { return code == 63 || code == 10; }
bool HasCentralColumn(PassCode code) { return code == 10 || code == 12; }

}  // namespace

PartitionLanes::PartitionLanes(const LaneGeometry& geometry)
    : g_(geometry),
      mainFraction_(MainLaneFraction(geometry.passCode)),
      halfTubeAndClearance_(geometry.d0 / 2 + geometry.bs) {}

PartitionLanes::Met PartitionLanes::TestLane(double fraction, double c, double t) const {
  const double v = fraction * g_.Rl - (g_.d0 / 2 + c + g_.bs + t);
  // Met when the candidate's surface plus its clearance passes the lane by more than 1 mm but by
  // less than a lane width less 1 mm: only the rows or columns next to a lane meet it.
  if (!(v < -1 && 2 * g_.bs + g_.d0 - 1 > std::fabs(v))) return Met::No;
  return -v > halfTubeAndClearance_ ? Met::Jump : Met::Pending;
}

void PartitionLanes::JumpRow(WalkState& walk) const { walk.y = walk.y_prev + 2 * g_.bs + g_.d0; }

void PartitionLanes::JumpColumn(WalkState& walk) const {
  walk.x = walk.x_step + g_.d0 / 2 + g_.bs;
}

void PartitionLanes::ApplyMainLaneColumnRule(WalkState& walk) const {
  const bool nearAxis = halfTubeAndClearance_ + 0.1 > walk.x;
  if (!nearAxis) return;
  if (AxisPlateEndsAtMainLane(g_.passCode)) {
    walk.x = 0;  // beyond the main lane the row starts on the axis again
  } else if (AxisPlateBeginsAtMainLane(g_.passCode)) {
    walk.x = halfTubeAndClearance_;
  }
}

void PartitionLanes::RowStart(WalkState& walk) const {
  const PassCode code = g_.passCode;
  // Two separate steps, not a net zero: the sum and difference can move x_start in its last bit.
  if (AxisPlateFromFirstRow(code)) walk.x_start = walk.x_start + (g_.d0 / 2 + g_.bs);
  if (AxisPlateEndsAtMainLane(code) && mainLaneCrossed_) {
    walk.x_start = walk.x_start - (g_.d0 / 2 + g_.bs);
  }
  if (AxisPlateBeginsAtMainLane(code) && mainLaneCrossed_) {
    walk.x_start = walk.x_start + (g_.d0 / 2 + g_.bs);
  }
}

void PartitionLanes::BeforeCandidate(WalkState& walk) {
  const PassCode code = g_.passCode;

  // 1. Main lane. For 8-2 the inner lane's pending flag holds it back instead of its own.
  const bool mainHeldBack = code == 82 ? innerLanePending_ : mainLanePending_;
  if (mainFraction_ != 0 && !mainHeldBack) {
    switch (TestLane(mainFraction_, walk.y, 0)) {
      case Met::Jump:
        JumpRow(walk);
        ApplyMainLaneColumnRule(walk);
        if (bandCount_ < 1) bandCount_ = walk.tubeCount;
        mainLaneCrossed_ = true;
        break;
      case Met::Pending: mainLanePending_ = true; break;
      case Met::No: break;
    }
  }

  // 2, 3. Central column lane of 10 and 12, inside the main lanes only.
  if (HasCentralColumn(code) && !centralColumnPending_ && !mainLaneCrossed_) {
    switch (TestLane(kCentralColumn, walk.x, 0)) {
      case Met::Jump: JumpColumn(walk); break;
      case Met::Pending: centralColumnPending_ = true; break;
      case Met::No: break;
    }
  }
  if (HasCentralColumn(code) && g_.rotated && !centralColumnPending_ && !mainLaneCrossed_) {
    if (TestLane(kCentralColumn, walk.x, g_.lattice.lookAhead) != Met::No) centralColumnPending_ = true;
  }

  // 4, 5. Outer column lane of 12, beyond the main lanes only; the user shifts it.
  if (code == 12) {
    const double outerFraction = kOuterColumn + g_.partitionOffset;
    if (!outerColumnPending_ && mainLaneCrossed_) {
      switch (TestLane(outerFraction, walk.x, 0)) {
        case Met::Jump: JumpColumn(walk); break;
        case Met::Pending: outerColumnPending_ = true; break;
        case Met::No: break;
      }
    }
    if (g_.rotated && !outerColumnPending_ && mainLaneCrossed_) {
      if (TestLane(outerFraction, walk.x, g_.lattice.lookAhead) != Met::No) outerColumnPending_ = true;
    }
  }

  // 6. Inner lane of 8-2.
  if (code == 82 && !innerLanePending_) {
    switch (TestLane(kInnerQuarterBand, walk.y, 0)) {
      case Met::Jump:
        JumpRow(walk);
        if (innerBandCount_ < 1) innerBandCount_ = walk.tubeCount;
        break;
      case Met::Pending: innerLanePending_ = true; break;
      case Met::No: break;
    }
  }
}

void PartitionLanes::AfterTube(WalkState& walk) {
  if (centralColumnPending_) {
    JumpColumn(walk);
    centralColumnPending_ = false;
  }
  if (outerColumnPending_) {
    JumpColumn(walk);
    outerColumnPending_ = false;
  }
}

void PartitionLanes::RowEnd(WalkState& walk) {
  // The row has been recorded at its own height; the next row then lies a lane width above it.
  if (mainLanePending_) {
    JumpRow(walk);
    if (bandCount_ < 1) bandCount_ = walk.tubeCount;
    mainLanePending_ = false;
    mainLaneCrossed_ = true;
  }
  if (innerLanePending_) {
    JumpRow(walk);
    if (innerBandCount_ < 1) innerBandCount_ = walk.tubeCount;
    innerLanePending_ = false;
  }
}

}  // namespace ruvo
