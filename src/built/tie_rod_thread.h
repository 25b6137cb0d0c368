// The thread a tie rod's blind hole in the tube sheet is tapped with: ISO metric for GB 151's rods, the
// Unified coarse thread (ASME B1.1, UNC) for TEMA's inch rods.
#pragma once

#include <string>

namespace ruvo {

struct BuiltLayout;

struct TieRodThread {
  std::string unifiedName;  // "1/2-13 UNC"; empty: ISO metric coarse, M and the rod's diameter
  double tapDrill = 0;      // mm
  bool operator==(const TieRodThread&) const = default;
};

// The thread of `built`'s tie rods: under TEMA, the UNC thread of a rod whose diameter is one of the
// series' (within 1e-6 mm); else ISO metric coarse with TapDrillDiameter.
TieRodThread TieRodThreadOf(const BuiltLayout& built);

}  // namespace ruvo
