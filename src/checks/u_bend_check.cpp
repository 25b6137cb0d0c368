// u-bend: the bend lane of a U-tube bundle holds no hole, so the innermost U-tube can be bent to the
// smallest bend radius in effect.
#include <algorithm>
#include <cmath>
#include <utility>

#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {

CheckResult CheckUBend(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  CheckResult result;
  if (!layout.request.uTube) {
    result.message = "直管束，没有弯管";
    return result;
  }
  const char sep = layout.request.decimalSeparator;
  const double R = layout.bendRadius;
  std::vector<int> inside;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const double distance = std::fabs(layout.Tube(k).y);
    result.worst = std::min(result.worst.value_or(INFINITY), distance);
    if (distance < R - kCheckTolerance) inside.push_back(k);
  }
  result.count = static_cast<int>(inside.size());
  result.passed = inside.empty();
  result.holes = std::move(inside);
  const std::string rule = "最小弯管半径 R = " + MessageNumber(R, sep) + " mm";
  if (result.passed) {
    result.message = "管孔中心离水平中线均不小于" + rule;
  } else {
    result.message = std::to_string(result.count) + " 个管孔中心离水平中线小于" + rule + "，最小 " +
                     MessageNumber(*result.worst, sep) + " mm";
  }
  return result;
}

}  // namespace ruvo::checks
