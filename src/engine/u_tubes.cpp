// U-tube bundles.
#include "engine/u_tubes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "base/messages.h"
#include "base/user_error.h"
#include "engine/standard_clearances.h"

namespace ruvo {

bool UTubesAllowed(PassCode code) { return HasHorizontalAxisPlate(code); }

// Checks run in this order: a straight request returns 0 before its arrangement or radius is
// looked at. A radius under kZeroThreshold counts as not given, so the standard's radius is tried
// next and then kDefaultBendRadiusFactor·d0. For d0 = 25 mm with neither radius given, the result
// is 50 mm.
double BendRadiusInEffect(const LayoutRequest& request) {
  if (!request.uTube) return 0;
  if (!UTubesAllowed(request.passCode)) throw UserError(messages::kUTubeArrangement);
  if (!std::isfinite(request.bendRadius) || request.bendRadius < 0) {
    throw UserError(messages::kBendRadiusNotPositive);
  }
  if (request.bendRadius >= kZeroThreshold) return request.bendRadius;
  if (std::isfinite(request.standardBendRadius) && request.standardBendRadius >= kZeroThreshold) {
    return request.standardBendRadius;
  }
  return kDefaultBendRadiusFactor * request.d0;
}

std::vector<int> UTubePartners(const LayoutResult& result) {
  if (!result.request.uTube) return {};
  const int n = result.tubeCount;
  // Holes sorted by (x, y); the walk writes a mirror image's y as the exact negative of its original's.
  std::vector<int> sorted(static_cast<size_t>(n));
  std::iota(sorted.begin(), sorted.end(), 0);
  auto less = [&](int a, int b) {
    const CircleRecord& ta = result.Tube(a + 1);
    const CircleRecord& tb = result.Tube(b + 1);
    return ta.x != tb.x ? ta.x < tb.x : ta.y < tb.y;
  };
  std::sort(sorted.begin(), sorted.end(), less);
  std::vector<int> partners(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    const CircleRecord& t = result.Tube(i + 1);
    if (!(std::fabs(t.y) >= kZeroThreshold)) continue;  // on the axis: no bend can join it
    // The comparator ignores its value argument and compares hole a with the target (t.x, -t.y),
    // so lower_bound finds the first sorted hole not before the mirror point. The test below then
    // demands an exact match, leaving -1 where no hole sits there.
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), -1, [&](int a, int) {
      const CircleRecord& ta = result.Tube(a + 1);
      return ta.x != t.x ? ta.x < t.x : ta.y < -t.y;
    });
    if (it != sorted.end() && result.Tube(*it + 1).x == t.x && result.Tube(*it + 1).y == -t.y) {
      partners[static_cast<size_t>(i)] = *it;
    }
  }
  return partners;
}

// For L = 3000 mm and R = 50 mm: 6000 + 157.08 = 6157.08 mm.
double DevelopedLength(double tubeLength, double bendRadius) {
  return 2 * tubeLength + std::numbers::pi * bendRadius;
}

}  // namespace ruvo
