// Placing the sealing strips.
#include "built/sealing_strips.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

int StandardSealingStripPairs(const Baffles& baffles, double Pt, const SealingStripSpacing& spacing) {
  if (!(Pt > 0)) return 1;
  const double pitches = 2 * baffles.cutDistance / Pt;
  if (pitches < spacing.onePairBelowPitches) return 1;
  return 2 + static_cast<int>(std::floor((pitches - spacing.onePairBelowPitches) / spacing.furtherPairEveryPitches));
}

std::vector<SealingStrip> PlaceSealingStrips(const Baffles& baffles, const std::vector<CircleRecord>& holes, int pairs,
                                             const SealingStripSpacing& spacing) {
  std::vector<SealingStrip> strips;
  if (pairs <= 0) return strips;
  const double outerRadius = baffles.outerDiameter.value_or(baffles.Ds) / 2;
  const double outermost = std::max(baffles.cutDistance - spacing.outermostWithin, 0.0);
  for (int k = 0; k < pairs; ++k) {
    // The level across the cut lines, from the positive side's outermost down to its mirror image.
    const double level = pairs == 1 ? 0.0 : outermost - 2 * outermost * k / (pairs - 1) + 0.0;
    // The bundle's edge at this level: the outermost hole within half a strip of it.
    double edge = 0;
    for (const CircleRecord& h : holes) {
      if (std::fabs(baffles.Across(h.x, h.y) - level) <= h.r + kSealingStripThickness / 2) {
        edge = std::max(edge, std::fabs(baffles.Along(h.x, h.y)) + h.r);
      }
    }
    // Out to the baffles' edge, which the strip's outer corners touch.
    const double corner = std::fabs(level) + kSealingStripThickness / 2;
    const double reach = std::sqrt(std::max(outerRadius * outerRadius - corner * corner, 0.0));
    const double inner = std::min(edge, reach);
    for (const double side : {1.0, -1.0}) {
      const double a = side * inner, b = side * reach;
      const double lowAlong = std::min(a, b), highAlong = std::max(a, b);
      const double lowAcross = level - kSealingStripThickness / 2, highAcross = level + kSealingStripThickness / 2;
      strips.push_back(baffles.Vertical() ? SealingStrip{lowAcross, highAcross, lowAlong, highAlong}
                                          : SealingStrip{lowAlong, highAlong, lowAcross, highAcross});
    }
  }
  return strips;
}

}  // namespace ruvo
