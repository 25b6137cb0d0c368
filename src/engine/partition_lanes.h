// Pass-partition lanes: the walk jumps each plate so the tubes either side keep `bs` from it.
#pragma once

#include "engine/arrangement.h"
#include "engine/lattice.h"
#include "engine/pass_code.h"
#include "engine/walk_state.h"

namespace ruvo {

struct LaneGeometry {
  PassCode passCode = 1;
  double d0 = 0;  // mm
  double bs = 0;  // mm
  bool rotated = false;
  double partitionOffset = 0;  // fraction of Rl, outer column lane of 12 only
  double Rl = 0;               // effective limit radius, mm
  Lattice lattice;
};

// The lanes of one layout and their counters. The walk calls the four hooks; with a code that has no
// plate every hook leaves the walk alone.
class PartitionLanes {
 public:
  explicit PartitionLanes(const LaneGeometry& geometry);

  void RowStart(WalkState& walk) const;  // hook A: offsets x_start for a vertical-axis plate
  void BeforeCandidate(WalkState& walk);  // hook B: the lane tests of one candidate
  void AfterTube(WalkState& walk);        // hook C: applies a pending column lane
  void RowEnd(WalkState& walk);           // hook D: applies a pending horizontal lane

  // tubeCount when the main / inner lane was first taken; 0 while it has not been.
  int BandCount() const { return bandCount_; }
  int InnerBandCount() const { return innerBandCount_; }
  // The height of the row right below the main / inner lane where the walk first took it, mm: the
  // last finished row for a jump at once, the row just finished for a pending lane; NaN while it has
  // not been taken. The partition plate runs in that lane.
  double MainLaneRow() const { return mainLaneRow_; }
  double InnerLaneRow() const { return innerLaneRow_; }

 private:
  enum class Met { No, Pending, Jump };
  Met TestLane(double fraction, double c, double t) const;
  // Moves the row beyond a horizontal lane; records the row below the lane the first time.
  void JumpRow(WalkState& walk, double rowBelow, double& laneRow) const;
  void JumpColumn(WalkState& walk) const;
  void ApplyMainLaneColumnRule(WalkState& walk) const;

  LaneGeometry g_;
  const ArrangementInfo& info_;
  double halfTubeAndClearance_ = 0;  // d0/2 + bs

  bool mainLanePending_ = false;
  bool mainLaneCrossed_ = false;
  bool innerLanePending_ = false;
  bool centralColumnPending_ = false;
  bool outerColumnPending_ = false;
  int bandCount_ = 0;
  int innerBandCount_ = 0;
  double mainLaneRow_;
  double innerLaneRow_;
};

}  // namespace ruvo
