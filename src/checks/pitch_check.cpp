// pitch: no two holes closer than the pitch.
#include <utility>

#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/close_pairs.h"

namespace ruvo::checks {

CheckResult CheckPitch(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const char sep = layout.request.decimalSeparator;
  const double Pt = layout.request.Pt;
  const ClosePairs close = FindClosePairs(layout, Pt - kCheckTolerance, Pt);
  CheckResult result;
  result.worst = close.smallest;
  result.count = static_cast<int>(close.pairs.size());
  result.passed = close.pairs.empty();
  std::vector<int> tubes;
  for (const auto& [a, b] : close.pairs) tubes.insert(tubes.end(), {a, b});
  result.holes = std::move(tubes);
  result.message = result.passed
                       ? "管孔中心距均不小于管心距 " + MessageNumber(Pt, sep) + " mm"
                       : std::to_string(result.count) + " 对管孔中心距小于管心距 " + MessageNumber(Pt, sep) +
                             " mm，最小 " + MessageNumber(*result.worst, sep) + " mm";
  return result;
}

}  // namespace ruvo::checks
