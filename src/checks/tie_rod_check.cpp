// tie-rods: the tie rods of the tube sheet are at least GB 151's number for the shell, and at least of
// its diameter for the tubes.
#include <algorithm>
#include <optional>

#include "built/tube_sheet_rules.h"
#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {

CheckResult CheckTieRods(const CheckInput& input) {
  const BuiltLayout& built = input.built;
  const LayoutResult& layout = input.layout;
  const char sep = layout.request.decimalSeparator;
  CheckResult result;
  const int rods = built.counts.tieRods;
  // The rule's rods that found no place: however many the sheet holds otherwise, its baffles lack them.
  const int unplaced = std::max(built.tieRodsAsked - built.tieRodsPlaced, 0);
  const std::string placed = unplaced == 0 ? std::string()
                                           : "，只布置了 " + std::to_string(built.tieRodsPlaced) + " 根（要求 " +
                                                 std::to_string(built.tieRodsAsked) + " 根）";
  if (rods == 0) {
    result.passed = unplaced == 0;
    result.count = unplaced;
    result.message = "没有拉杆" + placed;
    return result;
  }
  result.worst = built.tieRodDiameter;
  const Gb151TubeSheetRules rules(input.gb151);
  const std::optional<double> standard = rules.TieRodDiameter(layout.request.d0);
  const double diameter = standard.value_or(built.tieRodDiameter);
  const std::optional<int> least = rules.MinimumTieRods(layout.LayoutShellDiameter, diameter);
  const std::string have = "拉杆 " + std::to_string(rods) + " 根 ⌀" + MessageNumber(built.tieRodDiameter, sep) + " mm";
  if (!least) {
    // A shell or a rod beyond the tables: nothing to hold the rods to but the number asked.
    result.count = unplaced;
    result.passed = unplaced == 0;
    result.message = have + "，GB 151 无此壳径的拉杆数" + placed;
    if (result.passed) return result;
  } else {
    const std::string rule = "GB 151 的 " + std::to_string(*least) + " 根 ⌀" + MessageNumber(diameter, sep) + " mm";
    const bool thin = built.tieRodDiameter < diameter - kCheckTolerance;
    result.count = std::max(thin ? *least : std::max(*least - rods, 0), unplaced);
    result.passed = result.count == 0;
    if (result.passed) {
      result.message = have + "，不少于 " + rule;
      return result;
    }
    result.message = have + (thin ? "，细于 " : unplaced > 0 && rods >= *least ? "，不少于 " : "，少于 ") + rule + placed;
  }
  for (int k = 1; k <= layout.tubeCount; ++k) {
    if (built.Kind(k) == HoleKind::TieRod) result.holes.push_back(k);
  }
  return result;
}

}  // namespace ruvo::checks
