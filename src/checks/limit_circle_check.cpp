// limit-circle: every hole inside GB 151's limit circle Ds/2 - ss, whatever circle the field was
// bounded by.
#include <algorithm>
#include <cmath>

#include <utility>

#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {

CheckResult CheckLimitCircle(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const char sep = layout.request.decimalSeparator;
  const double limit = layout.LayoutShellDiameter / 2 - layout.ss;
  CheckResult result;
  std::vector<int> beyond;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    const double excess = std::sqrt(tube.x * tube.x + tube.y * tube.y) + tube.r - limit;
    result.worst = std::max(result.worst.value_or(-INFINITY), excess);
    if (excess > kCheckTolerance) beyond.push_back(k);
  }
  result.count = static_cast<int>(beyond.size());
  result.passed = beyond.empty();
  result.holes = std::move(beyond);
  const std::string circle = "限定圆 (半径 " + MessageNumber(limit, sep) + " mm)";
  result.message = result.passed ? "所有管孔在" + circle + "内"
                                 : std::to_string(result.count) + " 个管孔超出" + circle + "，最多超出 " +
                                       MessageNumber(*result.worst, sep) + " mm";
  return result;
}

}  // namespace ruvo::checks
