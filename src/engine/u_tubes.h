// U-tube bundles: which arrangements can be one, the bend radius in effect, the two legs of every
// U-tube and the bend radii of a laid-out bundle.
#pragma once

#include <vector>

#include "engine/layout_result.h"

namespace ruvo {

// The standard's smallest bend radius as a multiple of the tube's outer diameter.
inline constexpr double kDefaultBendRadiusFactor = 2;

// Whether `code` can be a U-tube bundle: its arrangement has a plate on the horizontal axis, so every
// hole above the axis has its mirror image below it and the bends cross that plate.
bool UTubesAllowed(PassCode code);

// The smallest bend radius (mm) a U-tube `request` lays out with: its own, or the standard's 2·d0
// where it leaves it unset; 0 for straight tubes. Throws UserError for a U-tube request of an
// arrangement that cannot be one (naming those that can) or with a negative or non-finite radius.
double BendRadiusInEffect(const LayoutRequest& request);

// The partner of every hole of a U-tube layout, by hole index (0 ... tubeCount - 1, hole i is tube
// i + 1): the index of its mirror image across the horizontal axis, the other leg of its U-tube, or -1
// where it has none. Empty for straight tubes.
std::vector<int> UTubePartners(const LayoutResult& result);

// The U-tube number (from 1) of every hole in `order` (tube numbers, 1-based), by hole index: the
// U-tubes are numbered as their first leg comes in `order`, and both legs share the number. 0 for a
// hole without a partner. Empty for straight tubes.
std::vector<int> UTubeNumbers(const LayoutResult& result, const std::vector<int>& order);

// Number of U-tubes: the holes that have a partner, halved. 0 for straight tubes.
int UTubeCount(const LayoutResult& result);

// One bend radius of a bundle and how many U-tubes are bent to it.
struct BendRadiusCount {
  double radius = 0;  // mm: the legs' distance from the horizontal axis
  int uTubes = 0;
  bool operator==(const BendRadiusCount&) const = default;
};

// The distinct bend radii of a U-tube layout, from the smallest, with their U-tube counts (which add
// up to UTubeCount). Empty for straight tubes.
std::vector<BendRadiusCount> BendRadii(const LayoutResult& result);

// The developed length of a U-tube, mm: two straight legs of `tubeLength` (mm) and the half circle
// of `bendRadius` (mm) that joins them, 2·L + π·R.
double DevelopedLength(double tubeLength, double bendRadius);

}  // namespace ruvo
