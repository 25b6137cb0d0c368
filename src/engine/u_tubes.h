// U-tube bundles: which arrangements can be one, the bend radius in effect and the two legs of every
// U-tube of a laid-out bundle (built/u_tubes_as_built counts them as built).
#pragma once

#include <vector>

#include "engine/layout_result.h"

namespace ruvo {

// The standard's smallest bend radius as a multiple of the tube's outer diameter, for a request that
// does not give the standard's radius itself.
inline constexpr double kDefaultBendRadiusFactor = 2;

// Whether `code` can be a U-tube bundle: its arrangement has a plate on the horizontal axis, so every
// hole above the axis has its mirror image below it and the bends cross that plate.
bool UTubesAllowed(PassCode code);

// The smallest bend radius (mm) a U-tube `request` lays out with: its own, else the standard's it
// carries (standardBendRadius), else 2·d0; 0 for straight tubes. Throws UserError for a U-tube request of an
// arrangement that cannot be one (naming those that can) or with a negative or non-finite radius.
double BendRadiusInEffect(const LayoutRequest& request);

// The partner of every hole of a U-tube layout, by hole index (0 ... tubeCount - 1, hole i is tube
// i + 1): the index of its mirror image across the horizontal axis, the other leg of its U-tube, or -1
// where it has none. Empty for straight tubes.
std::vector<int> UTubePartners(const LayoutResult& result);

// The developed length of a U-tube, mm: two straight legs of `tubeLength` (mm) and the half circle
// of `bendRadius` (mm) that joins them, 2·L + π·R.
double DevelopedLength(double tubeLength, double bendRadius);

}  // namespace ruvo
