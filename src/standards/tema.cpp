// Look-ups in the TEMA tables.
#include "standards/tema.h"

#include <cmath>

namespace ruvo::standards {

BundleHead BundleHeadOf(bool fixedTubeSheet, bool uTube) {
  // A U-tube bundle wins even when fixedTubeSheet is also true; only when both flags are false is
  // the split-ring floating head chosen, so the pull-through and packed heads never come from
  // here.
  if (uTube) return BundleHead::UTube;
  return fixedTubeSheet ? BundleHead::FixedTubeSheet : BundleHead::SplitRingFloatingHead;
}

// For example, Ds 800 mm gives 31.496 and so 31 in, and 812.8 mm gives 32.0 and so 32 in.
double NominalShellInches(double Ds) { return std::round(Ds / 25.4); }

std::optional<TieRodsByShellTable::Band> Tema::TieRods(double Ds) const {
  const double nominal = NominalShellInches(Ds);
  for (const TieRodsByShellTable::Band& band : tieRods.bands) {
    // Both ends of a band match, and the first band that holds the nominal size is returned; a
    // size below, above or between bands finds none.
    if (nominal >= band.shellFrom && nominal <= band.shellTo) return band;
  }
  return std::nullopt;
}

std::optional<TubeHoleTable::Row> Tema::TubeHole(double d0) const {
  constexpr double kSameSize = 1e-9;  // mm: an inch size converted and one typed in mm meet
  for (const TubeHoleTable::Row& row : tubeHoles.rows) {
    // Rows are matched by tolerance, not by order, and the first row within kSameSize wins.
    if (std::fabs(row.d0 - d0) <= kSameSize) return row;
  }
  return std::nullopt;
}

std::optional<double> Tema::BaffleClearance(double Ds) const {
  const double nominal = NominalShellInches(Ds);
  for (const BaffleClearanceByShellTable::Band& band : baffleClearance.bands) {
    if (nominal >= band.shellFrom && nominal <= band.shellTo) return band.clearance;
  }
  return std::nullopt;
}

double Tema::BundleClearance(BundleHead head, double Ds) const {
  // The fixed tube sheet's curve is the starting value, so any head the switch does not name falls
  // back to it.
  const BundleClearanceTable::Curve* curve = &bundleClearance.fixedTubeSheet;
  switch (head) {
    case BundleHead::FixedTubeSheet: break;
    case BundleHead::UTube: curve = &bundleClearance.uTube; break;
    case BundleHead::SplitRingFloatingHead: curve = &bundleClearance.splitRingFloatingHead; break;
    case BundleHead::PullThroughFloatingHead: curve = &bundleClearance.pullThroughFloatingHead; break;
    case BundleHead::PackedFloatingHead: curve = &bundleClearance.packedFloatingHead; break;
  }
  const BundleClearanceTable::Curve& points = *curve;
  // The negated test also sends a NaN Ds to the first point; at or below the first Ds the
  // clearance stays constant.
  if (!(Ds > points.front().Ds)) return points.front().clearance;
  for (size_t i = 1; i < points.size(); ++i) {
    if (Ds <= points[i].Ds) {
      const BundleClearanceTable::Point& a = points[i - 1];
      const BundleClearanceTable::Point& b = points[i];
      // Reaching here means Ds is above a.Ds, so b.Ds is too and the divisor is never zero; e.g.
      // points (500, 10) and (1000, 16) with Ds 750 give 10 + 6 · 250 / 500 = 13.
      return a.clearance + (b.clearance - a.clearance) * (Ds - a.Ds) / (b.Ds - a.Ds);
    }
  }
  // Above the last point the clearance stays at the last value.
  return points.back().clearance;
}

}  // namespace ruvo::standards
