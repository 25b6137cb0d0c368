// The bundle's geometry as the shell-side thermal design (the Bell–Delaware method) reads it, counted
// from the holes as built and the baffles. "Tubes" are the holes that hold a tube: kind tube or
// plugged (a plugged tube still stands in the shell-side flow); tie rods and dummy tubes are not.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "built/built_layout.h"

namespace ruvo {

struct BaffleWindowFigures {
  int tubes = 0;  // tubes whose centre lies beyond the cut line, in this window
  int rows = 0;   // distinct tube rows (centres at one distance across the cuts) in this window
};

struct PassLaneBypass {
  double at = 0;     // the plate's centre line, mm: x of a vertical plate, y of a horizontal one
  double width = 0;  // between the tube rows either side of the lane, edge to edge, mm
};

struct BundleFigures {
  int tubes = 0;
  int tubesBetweenCuts = 0;  // centre between the cut lines (on a line counts as between)
  // The window on the positive side of the cuts (above a horizontal cut, right of a vertical one),
  // then the other.
  std::array<BaffleWindowFigures, 2> windows{};
  double crossFlowFraction = 0;  // tubesBetweenCuts / tubes: the tubes in pure cross-flow
  int rowsBetweenCuts = 0;       // tube rows the cross-flow crosses between the baffle tips
  double bundleDiameter = 0;     // the outermost tube's centre distance, doubled, plus d0, mm
  double shellBundleGap = 0;     // (Ds - bundleDiameter) / 2: the bundle-to-shell bypass, mm
  std::optional<double> baffleShellGap;  // (Ds - the baffles' outer diameter) / 2, mm
  // The pass lanes along the cross-flow, where the fluid bypasses the tubes between the cuts.
  std::vector<PassLaneBypass> passLanes;
  int sealingStripPairs = 0;  // as placed, or the standard's number when none were asked for
};

BundleFigures BundleFiguresOf(const BuiltLayout& built);

}  // namespace ruvo
