// Compartments of a layout: the plates of its arrangement as horizontal cuts (bands, top to bottom) and
// vertical cuts within each band (columns, left to right).
#include "engine/compartments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/arrangement.h"

namespace ruvo {
namespace {

// One band of the sheet between two horizontal plates, with the vertical plates that cross it.
struct Band {
  double top;     // mm; +inf for the topmost band
  double bottom;  // mm; -inf for the lowest band
  std::vector<double> cuts;  // x of the vertical plates, ascending, mm
};

// The bands of `info` for a limit radius Rl (mm) and the 12-pass offset.
std::vector<Band> BandsOf(const ArrangementInfo& info, double Rl, double offset) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> levels;  // horizontal plates, descending
  const double main = info.mainLane * Rl;
  const double inner = info.innerLane * Rl;
  if (info.mainLane != 0) levels.push_back(main);
  if (info.innerLane != 0) levels.push_back(inner);
  if (info.horizontalAxisPlate) levels.push_back(0);
  if (info.innerLane != 0) levels.push_back(-inner);
  if (info.mainLane != 0) levels.push_back(-main);

  std::vector<Band> bands;
  double top = inf;
  for (size_t i = 0; i <= levels.size(); ++i) {
    const double bottom = i < levels.size() ? levels[i] : -inf;
    Band band{top, bottom, {}};
    // A band beyond the main lanes lies wholly above +main or below -main.
    const bool outside = info.mainLane != 0 && (bottom >= main || top <= -main);
    const bool axisPlate = info.verticalPlate == VerticalPlate::FromFirstRow ||
                           (info.verticalPlate == VerticalPlate::FromFirstRowToMainLane && !outside) ||
                           (info.verticalPlate == VerticalPlate::FromMainLane && outside);
    const double column = !outside ? info.centralColumn : info.outerColumn == 0 ? 0 : info.outerColumn + offset;
    if (column != 0) band.cuts.push_back(-column * Rl);
    if (axisPlate) band.cuts.push_back(0);
    if (column != 0) band.cuts.push_back(column * Rl);
    bands.push_back(std::move(band));
    top = bottom;
  }
  return bands;
}

std::vector<Band> BandsOf(const LayoutResult& result) {
  const ArrangementInfo* info = FindArrangement(result.request.passCode);
  if (info == nullptr) {
    const double inf = std::numeric_limits<double>::infinity();
    return {Band{inf, -inf, {}}};
  }
  return BandsOf(*info, result.effectiveLimitRadius, result.request.partitionOffset);
}

}  // namespace

int CompartmentCount(const LayoutResult& result) {
  int count = 0;
  for (const Band& band : BandsOf(result)) count += static_cast<int>(band.cuts.size()) + 1;
  return count;
}

std::vector<int> TubeCompartments(const LayoutResult& result) {
  const std::vector<Band> bands = BandsOf(result);
  std::vector<int> first;  // number of the first compartment of each band
  int next = 1;
  for (const Band& band : bands) {
    first.push_back(next);
    next += static_cast<int>(band.cuts.size()) + 1;
  }
  std::vector<int> compartments;
  compartments.reserve(static_cast<size_t>(result.tubeCount));
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    // A centre on a plate's line cannot occur (the walk keeps the lanes free); it counts above / right.
    size_t b = 0;
    while (b + 1 < bands.size() && tube.y < bands[b].bottom) ++b;
    const std::vector<double>& cuts = bands[b].cuts;
    const auto column = std::upper_bound(cuts.begin(), cuts.end(), tube.x) - cuts.begin();
    compartments.push_back(first[b] + static_cast<int>(column));
  }
  return compartments;
}

PassBalance BalanceOf(const LayoutResult& result, const std::vector<int>& compartments) {
  PassBalance balance;
  balance.tubes.assign(static_cast<size_t>(CompartmentCount(result)), 0);
  for (const int c : compartments) ++balance.tubes[static_cast<size_t>(c - 1)];
  if (result.tubeCount > 0) {
    const double mean = static_cast<double>(result.tubeCount) / static_cast<double>(balance.tubes.size());
    for (const int count : balance.tubes) {
      balance.deviation = std::max(balance.deviation, std::fabs(count - mean) / mean * 100);
    }
  }
  return balance;
}

PassBalance BalanceOf(const LayoutResult& result) { return BalanceOf(result, TubeCompartments(result)); }

std::vector<CompartmentLabel> CompartmentLabels(const LayoutResult& result, const std::vector<int>& compartments) {
  const size_t count = static_cast<size_t>(CompartmentCount(result));
  std::vector<double> sumX(count), sumY(count);
  std::vector<int> tubes(count);
  for (size_t k = 0; k < compartments.size(); ++k) {
    const auto c = static_cast<size_t>(compartments[k] - 1);
    const CircleRecord& tube = result.Tube(static_cast<int>(k) + 1);
    sumX[c] += tube.x;
    sumY[c] += tube.y;
    ++tubes[c];
  }
  std::vector<CompartmentLabel> labels;
  for (size_t c = 0; c < count; ++c) {
    if (tubes[c] > 0) labels.push_back({static_cast<int>(c) + 1, sumX[c] / tubes[c], sumY[c] / tubes[c]});
  }
  return labels;
}

std::vector<LineRecord> PartitionPlateLines(const LayoutResult& result) {
  const double R = result.LayoutShellDiameter / 2;
  // Half the chord of the shell at height h; 0 beyond it.
  auto halfChord = [R](double h) { return std::fabs(h) < R ? std::sqrt(R * R - h * h) : 0.0; };
  const std::vector<Band> bands = BandsOf(result);
  std::vector<LineRecord> lines;
  for (size_t b = 0; b < bands.size(); ++b) {
    const Band& band = bands[b];
    if (b + 1 < bands.size()) {
      const double w = halfChord(band.bottom);
      lines.push_back({-w, band.bottom, w, band.bottom});
    }
    for (const double x : band.cuts) {
      // From the band's lower plate (or the shell) to its upper plate (or the shell).
      const double reach = halfChord(x);
      const double top = std::min(band.top, reach);
      const double bottom = std::max(band.bottom, -reach);
      if (top > bottom) lines.push_back({x, top, x, bottom});
    }
  }
  return lines;
}

}  // namespace ruvo
