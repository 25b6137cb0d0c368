// Sealing strips (旁路挡板): pairs of strips in the gap between the bundle and the shell, fixed to the
// baffles between the cuts, that turn the fluid bypassing the bundle back into it.
#pragma once

#include <vector>

#include "built/baffles.h"
#include "built/tube_sheet_rules.h"

namespace ruvo {

inline constexpr double kSealingStripThickness = 6;  // mm as drawn

// One strip's section in the tube sheet's plane: a rectangle from the bundle's outer tubes to the
// baffles' edge, mm (origin at the shell centre, y up).
struct SealingStrip {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;
};

// The standard's number of pairs for `baffles` with tubes of pitch Pt (mm): one when the distance
// between the cut lines is below `spacing.onePairBelowPitches` pitches, one more for every further
// `spacing.furtherPairEveryPitches`.
int StandardSealingStripPairs(const Baffles& baffles, double Pt, const SealingStripSpacing& spacing);

// `pairs` pairs across the gap on both sides of the bundle of `holes` (circles, mm), at levels spread
// evenly between the cut lines with the outermost `spacing.outermostWithin` mm inside a cut (one
// pair on the axis along the cuts).
std::vector<SealingStrip> PlaceSealingStrips(const Baffles& baffles, const std::vector<CircleRecord>& holes, int pairs,
                                             const SealingStripSpacing& spacing);

}  // namespace ruvo
