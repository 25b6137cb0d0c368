// The tie rods' threads: TEMA's inch rods take the Unified coarse series.
#include "built/tie_rod_thread.h"

#include <array>
#include <cmath>

#include "built/built_layout.h"
#include "built/metric_thread.h"
#include "base/length_unit.h"

namespace ruvo {
namespace {

struct UnifiedSize {
  const char* name;
  double diameter;  // in
  double tapDrill;  // in: the drill commonly used for a 75 % thread
};

// ASME B1.1's coarse sizes from 1/4 to 1 in with their usual tap drills (#7, F, 5/16, U, 27/64, 31/64,
// 17/32, 21/32, 49/64, 7/8), as machinists' tables give them.
constexpr std::array<UnifiedSize, 10> kUnifiedCoarse{{{"1/4-20 UNC", 0.25, 0.201},
                                                      {"5/16-18 UNC", 0.3125, 0.257},
                                                      {"3/8-16 UNC", 0.375, 0.3125},
                                                      {"7/16-14 UNC", 0.4375, 0.368},
                                                      {"1/2-13 UNC", 0.5, 0.421875},
                                                      {"9/16-12 UNC", 0.5625, 0.484375},
                                                      {"5/8-11 UNC", 0.625, 0.53125},
                                                      {"3/4-10 UNC", 0.75, 0.65625},
                                                      {"7/8-9 UNC", 0.875, 0.765625},
                                                      {"1-8 UNC", 1, 0.875}}};

}  // namespace

TieRodThread TieRodThreadOf(const BuiltLayout& built) {
  const double d = built.tieRodDiameter;
  if (built.standard == standards::Standard::Tema) {
    for (const UnifiedSize& size : kUnifiedCoarse) {
      if (std::fabs(MillimetresOfInches(size.diameter) - d) <= 1e-6) {
        return {size.name, MillimetresOfInches(size.tapDrill)};
      }
    }
  }
  return {std::string(), TapDrillDiameter(d)};
}

}  // namespace ruvo
