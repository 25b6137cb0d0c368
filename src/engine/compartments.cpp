// Compartments of a layout: the plates where they run (engine/partition_plates), horizontal ones
// making bands (top to bottom) and vertical ones columns within each band (left to right).
#include "engine/compartments.h"

#include <algorithm>
#include <cmath>

#include "engine/arrangement.h"
#include "engine/partition_plates.h"

namespace ruvo {

std::vector<int> UTubeFlowPasses(const PartitionPlates& plates) {
  const size_t bands = plates.bands.size();
  // A U-tube bundle's plates are mirror images across the axis plate: band b above it faces band
  // bands - 1 - b below, column by column. Anything else keeps reading order.
  if (bands < 2 || bands % 2 != 0) return {};
  for (size_t b = 0; b < bands / 2; ++b) {
    if (plates.bands[b].cuts.size() != plates.bands[bands - 1 - b].cuts.size()) return {};
  }
  std::vector<int> first;  // reading-order number of the first compartment of each band
  int next = 1;
  for (const PlateBand& band : plates.bands) {
    first.push_back(next);
    next += static_cast<int>(band.cuts.size()) + 1;
  }
  std::vector<int> pass(static_cast<size_t>(next - 1), 0);
  // The compartments above the axis in a serpentine from the top: every second band right to left,
  // so each one borders the one before it and the turns in the channel join neighbours. The j-th
  // (from 1) and its mirror image carry passes 2j - 1 and 2j: downwards for odd j, upwards for even.
  int j = 0;
  for (size_t b = 0; b < bands / 2; ++b) {
    const int columns = static_cast<int>(plates.bands[b].cuts.size()) + 1;
    for (int i = 0; i < columns; ++i) {
      const int column = b % 2 == 0 ? i : columns - 1 - i;
      const int upper = first[b] + column;
      const int lower = first[bands - 1 - b] + column;
      ++j;
      pass[static_cast<size_t>(upper - 1)] = j % 2 == 1 ? 2 * j - 1 : 2 * j;
      pass[static_cast<size_t>(lower - 1)] = j % 2 == 1 ? 2 * j : 2 * j - 1;
    }
  }
  return pass;
}

int CompartmentCount(const LayoutResult& result) {
  const ArrangementInfo* info = FindArrangement(result.request.passCode);
  return info == nullptr ? 1 : info->passes;
}

std::vector<int> TubeCompartments(const LayoutResult& result) {
  return TubeCompartments(result, PlacePartitionPlates(result));
}

std::vector<int> TubeCompartments(const LayoutResult& result, const PartitionPlates& plates) {
  std::vector<int> first;  // number of the first compartment of each band
  int next = 1;
  for (const PlateBand& band : plates.bands) {
    first.push_back(next);
    next += static_cast<int>(band.cuts.size()) + 1;
  }
  const std::vector<int> pass = result.request.uTube ? UTubeFlowPasses(plates) : std::vector<int>{};
  std::vector<int> compartments;
  compartments.reserve(static_cast<size_t>(result.tubeCount));
  for (int k = 1; k <= result.tubeCount; ++k) {
    const CircleRecord& tube = result.Tube(k);
    // The plates lie between the tubes, so no centre lies on one.
    const size_t b = plates.BandOf(tube.y);
    const int compartment = first[b] + static_cast<int>(plates.ColumnOf(b, tube.x));
    compartments.push_back(pass.empty() ? compartment : pass[static_cast<size_t>(compartment - 1)]);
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

PassBalance BalanceOf(const LayoutResult& result) {
  const PartitionPlates plates = PlacePartitionPlates(result);
  PassBalance balance = BalanceOf(result, TubeCompartments(result, plates));
  balance.platesWithoutLane = plates.Count(PlateLane::None);
  balance.narrowPlates = plates.Count(PlateLane::Narrow);
  return balance;
}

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
  return PlacePartitionPlates(result).lines;
}

}  // namespace ruvo
