// Pass-partition lanes. A plate on the horizontal axis comes from the first row's height and a plate
// on the vertical axis from the row start; every other plate is a lane at a fixed fraction of the
// effective limit radius, tested against each candidate. The tests and jumps are kept exactly as the
// counts that engineers compare depend on them, quirks included (x_step carried across rows, a lane
// met again after a jump, look-ahead lanes that only ever pend).
#include "engine/partition_lanes.h"

#include <cmath>

namespace ruvo {
namespace {

// A code outside the table: no plate, no lane.
constexpr ArrangementInfo kNoPlates{Arrangement::P1, "", 0, 0, false, false, false, VerticalPlate::None,
                                    0, 0, 0, 0, {}, 0};

}  // namespace

PartitionLanes::PartitionLanes(const LaneGeometry& geometry)
    : g_(geometry),
      info_(FindArrangement(geometry.passCode) ? *FindArrangement(geometry.passCode) : kNoPlates),
      halfTubeAndClearance_(geometry.d0 / 2 + geometry.bs),
      mainLaneRow_(std::nan("")),
      innerLaneRow_(std::nan("")) {}

PartitionLanes::Met PartitionLanes::TestLane(double fraction, double c, double t) const {
  const double v = fraction * g_.Rl - (g_.d0 / 2 + c + g_.bs + t);
  // Met when the candidate's surface plus its clearance passes the lane by more than 1 mm but by
  // less than a lane width less 1 mm: only the rows or columns next to a lane meet it.
  if (!(v < -1 && 2 * g_.bs + g_.d0 - 1 > std::fabs(v))) return Met::No;
  return -v > halfTubeAndClearance_ ? Met::Jump : Met::Pending;
}

void PartitionLanes::JumpRow(WalkState& walk, double rowBelow, double& laneRow) const {
  walk.y = walk.y_prev + 2 * g_.bs + g_.d0;
  // A repeated jump of the same row moves nothing.
  if (std::isnan(laneRow)) laneRow = rowBelow;
}

void PartitionLanes::JumpColumn(WalkState& walk) const {
  walk.x = walk.x_step + g_.d0 / 2 + g_.bs;
}

void PartitionLanes::ApplyMainLaneColumnRule(WalkState& walk) const {
  const bool nearAxis = halfTubeAndClearance_ + 0.1 > walk.x;
  if (!nearAxis) return;
  if (info_.verticalPlate == VerticalPlate::FromFirstRowToMainLane) {
    walk.x = 0;  // beyond the main lane the row starts on the axis again
  } else if (info_.verticalPlate == VerticalPlate::FromMainLane) {
    walk.x = halfTubeAndClearance_;
  }
}

void PartitionLanes::RowStart(WalkState& walk) const {
  const VerticalPlate plate = info_.verticalPlate;
  // Two separate steps, not a net zero: the sum and difference can move x_start in its last bit.
  if (plate == VerticalPlate::FromFirstRow || plate == VerticalPlate::FromFirstRowToMainLane) {
    walk.x_start = walk.x_start + (g_.d0 / 2 + g_.bs);
  }
  if (plate == VerticalPlate::FromFirstRowToMainLane && mainLaneCrossed_) {
    walk.x_start = walk.x_start - (g_.d0 / 2 + g_.bs);
  }
  if (plate == VerticalPlate::FromMainLane && mainLaneCrossed_) {
    walk.x_start = walk.x_start + (g_.d0 / 2 + g_.bs);
  }
}

void PartitionLanes::BeforeCandidate(WalkState& walk) {
  const bool hasInnerLane = info_.innerLane != 0;
  const bool hasCentralColumn = info_.centralColumn != 0;

  // 1. Main lane. Where there is an inner lane (8-2), its pending flag holds it back instead of its own.
  const bool mainHeldBack = hasInnerLane ? innerLanePending_ : mainLanePending_;
  if (info_.mainLane != 0 && !mainHeldBack) {
    switch (TestLane(info_.mainLane, walk.y, 0)) {
      case Met::Jump:
        JumpRow(walk, walk.y_prev, mainLaneRow_);
        ApplyMainLaneColumnRule(walk);
        if (bandCount_ < 1) bandCount_ = walk.tubeCount;
        mainLaneCrossed_ = true;
        break;
      case Met::Pending: mainLanePending_ = true; break;
      case Met::No: break;
    }
  }

  // 2, 3. Central column lane of 10 and 12, inside the main lanes only.
  if (hasCentralColumn && !centralColumnPending_ && !mainLaneCrossed_) {
    switch (TestLane(info_.centralColumn, walk.x, 0)) {
      case Met::Jump: JumpColumn(walk); break;
      case Met::Pending: centralColumnPending_ = true; break;
      case Met::No: break;
    }
  }
  if (hasCentralColumn && g_.rotated && !centralColumnPending_ && !mainLaneCrossed_) {
    if (TestLane(info_.centralColumn, walk.x, g_.lattice.lookAhead) != Met::No) centralColumnPending_ = true;
  }

  // 4, 5. Outer column lane of 12, beyond the main lanes only; the user shifts it.
  if (info_.outerColumn != 0) {
    const double outerFraction = info_.outerColumn + g_.partitionOffset;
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
  if (hasInnerLane && !innerLanePending_) {
    switch (TestLane(info_.innerLane, walk.y, 0)) {
      case Met::Jump:
        JumpRow(walk, walk.y_prev, innerLaneRow_);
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
    JumpRow(walk, walk.y, mainLaneRow_);
    if (bandCount_ < 1) bandCount_ = walk.tubeCount;
    mainLanePending_ = false;
    mainLaneCrossed_ = true;
  }
  if (innerLanePending_) {
    JumpRow(walk, walk.y, innerLaneRow_);
    if (innerBandCount_ < 1) innerBandCount_ = walk.tubeCount;
    innerLanePending_ = false;
  }
}

}  // namespace ruvo
