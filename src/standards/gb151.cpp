// Look-ups in the GB 151 tables.
#include "standards/gb151.h"

#include <algorithm>
#include <cmath>

namespace ruvo::standards {
namespace {

// An absolute tolerance, so a diameter read from a file or computed in floating point still
// matches its table row.
constexpr double kSameSize = 1e-9;  // mm: two diameters this close are the same size

}  // namespace

// Scans the rows in order, and the first whose d0 lies within kSameSize wins. A d0 with no row
// falls back to the factor: with a factor of 1.25 and d0 = 30 absent, the pitch is 37.5.
double MinimumPitchOf(const MinimumPitchTable& table, double d0) {
  for (const MinimumPitchTable::Row& row : table.rows) {
    if (std::fabs(row.d0 - d0) <= kSameSize) return row.pitch;
  }
  return table.otherDiametersFactor * d0;
}

double UBendMinimumRadiusOf(const UBendRule& rule, double d0) {
  for (const UBendRule::Row& row : rule.rows) {
    if (std::fabs(row.d0 - d0) <= kSameSize) return row.radius;
  }
  return rule.minimumRadiusFactor * d0;
}

double Gb151::MinimumPitch(double d0) const { return MinimumPitchOf(minimumPitch, d0); }

double Gb151::UBendMinimumRadius(double d0) const { return UBendMinimumRadiusOf(uBend, d0); }

// Bands are tried in order, and the first that holds d0 at both ends, each end open or closed as
// its flag says, gives the diameter.
std::optional<double> Gb151::TieRodDiameter(double d0) const {
  for (const TieRodDiameterTable::Band& band : tieRodDiameter.bands) {
    const bool aboveFrom = band.fromIncluded ? d0 >= band.d0From : d0 > band.d0From;
    const bool belowTo = band.toIncluded ? d0 <= band.d0To : d0 < band.d0To;
    if (aboveFrom && belowTo) return band.diameter;
  }
  return std::nullopt;
}

std::optional<int> Gb151::MinimumTieRods(double DN, double rodDiameter) const {
  const auto column = std::find_if(tieRodCount.columns.begin(), tieRodCount.columns.end(),
                                   [&](const TieRodCountTable::Column& c) {
                                     return std::fabs(c.diameter - rodDiameter) <= kSameSize;
                                   });
  if (column == tieRodCount.columns.end()) return std::nullopt;
  // upper_bound finds the first limit strictly above DN, so a DN equal to a limit falls in the
  // next band. With dnBelow {400, 700}, DN 400 gives index 1, and DN 700 runs past the end and
  // gives none.
  const auto band = std::upper_bound(tieRodCount.dnBelow.begin(), tieRodCount.dnBelow.end(), DN);
  if (band == tieRodCount.dnBelow.end()) return std::nullopt;
  // A column's counts are indexed by the band's position in dnBelow.
  const int count = column->counts[static_cast<size_t>(band - tieRodCount.dnBelow.begin())];
  // The table's count is raised to atLeast where it is smaller.
  return std::max(count, tieRodCount.atLeast);
}

std::optional<double> Gb151::BaffleClearance(double DN) const {
  const auto band = std::upper_bound(baffleClearance.dnBelow.begin(), baffleClearance.dnBelow.end(), DN);
  if (band == baffleClearance.dnBelow.end()) return std::nullopt;
  return baffleClearance.clearances[static_cast<size_t>(band - baffleClearance.dnBelow.begin())];
}

std::optional<PartitionGrooveSize> Gb151::PartitionGroove(double DN) const {
  const std::vector<double>& limits = partitionGrooves.dnBelow;
  const auto band = std::upper_bound(limits.begin(), limits.end(), DN);
  if (band == limits.end()) return std::nullopt;
  const double plate = partitionGrooves.plateThicknesses[static_cast<size_t>(band - limits.begin())];
  // Only the width depends on DN; every band shares the same depth.
  return PartitionGrooveSize{plate + partitionGrooves.widthOverPlate, partitionGrooves.depth};
}

std::optional<TubeHoleTable::Row> Gb151::TubeHole(double d0, int bundleClass) const {
  const std::vector<TubeHoleTable::Row>& rows = bundleClass == 2 ? tubeHoles.classII : tubeHoles.classI;
  for (const TubeHoleTable::Row& row : rows) {
    if (std::fabs(row.d0 - d0) <= kSameSize) return row;
  }
  return std::nullopt;
}

}  // namespace ruvo::standards
