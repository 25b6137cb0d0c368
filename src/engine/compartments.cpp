// Compartments of a layout (placeholder: one compartment until the plates are read).
#include "engine/compartments.h"

namespace ruvo {

std::vector<int> TubeCompartments(const LayoutResult& result) {
  return std::vector<int>(static_cast<size_t>(result.tubeCount), 1);
}

int CompartmentCount(const LayoutResult&) { return 1; }

PassBalance BalanceOf(const LayoutResult& result, const std::vector<int>&) {
  return {{result.tubeCount}, 0};
}

PassBalance BalanceOf(const LayoutResult& result) { return BalanceOf(result, TubeCompartments(result)); }

std::vector<LineRecord> PartitionPlateLines(const LayoutResult&) { return {}; }

}  // namespace ruvo
