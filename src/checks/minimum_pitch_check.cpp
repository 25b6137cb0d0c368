// minimum-pitch: the pitch itself against the window's rule (d0 + 2) and GB 151's minimum for d0.
#include <algorithm>

#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {

CheckResult CheckMinimumPitch(const CheckInput& input) {
  const LayoutRequest& request = input.layout.request;
  const char sep = request.decimalSeparator;
  const double standard = input.gb151.MinimumPitch(request.d0);
  const double window = request.d0 + 2;
  const double minimum = std::max(standard, window);
  CheckResult result;
  result.worst = minimum - request.Pt;
  result.passed = !(*result.worst > kCheckTolerance);
  result.count = result.passed ? 0 : 1;
  const std::string rule = " (GB 151 " + MessageNumber(standard, sep) + " mm, d0 + 2 = " + MessageNumber(window, sep) + " mm)";
  result.message = "管心距 " + MessageNumber(request.Pt, sep) + " mm " + (result.passed ? "不小于" : "小于") +
                   "最小管心距 " + MessageNumber(minimum, sep) + " mm" + rule;
  return result;
}

}  // namespace ruvo::checks
