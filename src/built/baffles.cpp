// Where the baffles' cuts lie.
#include "built/baffles.h"

#include <algorithm>
#include <cmath>

#include "built/tube_sheet_rules.h"
#include "engine/layout_result.h"

namespace ruvo {

// Side 0 is the line at +cutDistance, any other value the one at -cutDistance. The chord's half
// length is sqrt(R² − c²), or 0 when the line misses the shell: Ds 1000 with cutDistance 250 gives
// ±433.0.
LineRecord Baffles::CutLine(int side) const {
  const double c = side == 0 ? cutDistance : -cutDistance;
  const double R = Ds / 2;
  const double half = c * c < R * R ? std::sqrt(R * R - c * c) : 0;
  return Vertical() ? LineRecord{c, -half, c, half} : LineRecord{-half, c, half, c};
}

Baffles BafflesOf(const LayoutResult& layout, const std::optional<BaffleRequest>& request, const TubeSheetRules* rules) {
  Baffles baffles;
  baffles.asked = request.has_value();
  if (request) baffles.request = *request;
  baffles.Ds = layout.LayoutShellDiameter;
  // Ds 1000 with a 25 % cut gives 500 − 250 = 250 mm.
  baffles.cutDistance = baffles.Ds / 2 - baffles.request.cutPercent / 100 * baffles.Ds;
  if (rules != nullptr) {
    if (const std::optional<double> clearance = rules->BaffleClearance(baffles.Ds)) baffles.outerDiameter = baffles.Ds - *clearance;
  }
  const double length = layout.request.tubeLength;
  if (baffles.request.spacing > 0 && length > 0) {
    // Length 6000 at spacing 500 gives ceil(12) − 1 = 11 baffles; the 1e-9 keeps a quotient just
    // above a whole number from adding one.
    baffles.count = std::max(0, static_cast<int>(std::ceil(length / baffles.request.spacing - 1e-9)) - 1);
  }
  return baffles;
}

}  // namespace ruvo
