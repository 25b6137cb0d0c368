// limit-circle: every hole inside GB 151's limit circle Ds/2 - ss, whatever circle the field was
// bounded by, and every dummy tube with it.
#include <algorithm>
#include <cmath>

#include <utility>

#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {
namespace {

double Excess(const CircleRecord& circle, double radius, double limit) {
  return std::sqrt(circle.x * circle.x + circle.y * circle.y) + radius - limit;
}

}  // namespace

CheckResult CheckLimitCircle(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const BuiltLayout& built = input.built;
  const char sep = layout.request.decimalSeparator;
  const double limit = layout.LayoutShellDiameter / 2 - layout.ss;
  const double tubeRadius = layout.request.d0 / 2;
  CheckResult result;
  std::vector<int> beyond;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& hole = layout.Tube(k);
    // A tie rod carries spacers of the tubes' size between the baffles: in the bundle it is as wide as
    // a tube, or its own width where it is the thicker.
    const double radius = built.Kind(k) == HoleKind::TieRod ? std::max(hole.r, tubeRadius) : hole.r;
    const double excess = Excess(hole, radius, limit);
    result.worst = std::max(result.worst.value_or(-INFINITY), excess);
    if (excess > kCheckTolerance) beyond.push_back(k);
  }
  int dummiesBeyond = 0;
  for (const CircleRecord& dummy : built.dummyTubes) {
    const double excess = Excess(dummy, dummy.r, limit);
    result.worst = std::max(result.worst.value_or(-INFINITY), excess);
    dummiesBeyond += excess > kCheckTolerance;
  }
  const int holesBeyond = static_cast<int>(beyond.size());
  result.count = holesBeyond + dummiesBeyond;
  result.passed = result.count == 0;
  result.holes = std::move(beyond);
  const std::string circle = "限定圆 (半径 " + MessageNumber(limit, sep) + " mm)";
  if (result.passed) {
    result.message = (built.dummyTubes.empty() ? "所有管孔在" : "所有管孔和挡管在") + circle + "内";
    return result;
  }
  std::string what;
  if (holesBeyond > 0) what = std::to_string(holesBeyond) + " 个管孔";
  if (dummiesBeyond > 0) what += (what.empty() ? "" : "、") + std::to_string(dummiesBeyond) + " 根挡管";
  result.message = what + "超出" + circle + "，最多超出 " + MessageNumber(*result.worst, sep) + " mm";
  return result;
}

}  // namespace ruvo::checks
