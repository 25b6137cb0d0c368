// The U-tubes of a tube sheet as built: which holes are the two legs of one U-tube once the hand edits
// and the rules have set their kinds, and the bends the bending shop makes of them.
#pragma once

#include <vector>

#include "built/built_layout.h"

namespace ruvo {

// The other leg of every hole, by hole index (hole i is tube i + 1 of built.layout): its mirror image
// across the horizontal axis where both holes hold a tube, carrying fluid or plugged; -1 where the
// hole is a tie rod, its mirror image is one, or it has none. Empty for straight tubes.
std::vector<int> UTubeLegs(const BuiltLayout& built);

// The U-tube number (from 1) of every hole, by hole index, counted as the first leg of each U-tube
// comes in `order` (tube numbers, 1-based); both legs share it, 0 for a hole that is no leg. Empty
// for straight tubes.
std::vector<int> UTubeNumbers(const BuiltLayout& built, const std::vector<int>& order);

// One bend radius of the bundle as built: its U-tubes that carry fluid (both legs tubes) and those
// plugged (a leg plugged, so both are plugged in the shell).
struct UTubeBend {
  double radius = 0;  // mm: the legs' distance from the horizontal axis
  int uTubes = 0;
  int plugged = 0;
  bool operator==(const UTubeBend&) const = default;
};

// The bend radii of the U-tubes as built, from the smallest. Empty for straight tubes.
std::vector<UTubeBend> UTubeBends(const BuiltLayout& built);

// The U-tubes as built that carry fluid, and those plugged.
struct UTubeTotals {
  int uTubes = 0;
  int plugged = 0;
};
UTubeTotals TotalsOf(const std::vector<UTubeBend>& bends);

}  // namespace ruvo
