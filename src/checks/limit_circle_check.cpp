// limit-circle: every hole inside GB 151's limit circle Ds/2 - ss, whatever circle the field was
// bounded by, and every dummy tube with it.
#include <algorithm>
#include <cmath>

#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {
namespace {

// %1: the radius of the limit circle with its unit.
constexpr TranslatableText kLimitCircle = RUVO_TEXT("Checks", "限定圆 (半径 %1)");
// %1: the limit circle as above.
constexpr TranslatableText kHolesInside = RUVO_TEXT("Checks", "所有管孔在%1内");
constexpr TranslatableText kHolesAndDummiesInside = RUVO_TEXT("Checks", "所有管孔和挡管在%1内");
// %1 the holes (dummy tubes) beyond, %2 the limit circle, %3 the most they pass it by, with its unit.
constexpr TranslatableText kHolesBeyond = RUVO_TEXT("Checks", "%1 个管孔超出%2，最多超出 %3");
constexpr TranslatableText kDummiesBeyond = RUVO_TEXT("Checks", "%1 根挡管超出%2，最多超出 %3");
// %1 the holes, %2 the dummy tubes beyond, %3 the limit circle, %4 the most they pass it by, with its unit.
constexpr TranslatableText kHolesAndDummiesBeyond = RUVO_TEXT("Checks", "%1 个管孔、%2 根挡管超出%3，最多超出 %4");

double Excess(const CircleRecord& circle, double radius, double limit) {
  return std::sqrt(circle.x * circle.x + circle.y * circle.y) + radius - limit;
}

}  // namespace

CheckResult CheckLimitCircle(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const BuiltLayout& built = input.built;
  const MessageLengths& length = input.lengths;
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
  const std::string circle = FormatText(kLimitCircle, {length(limit)});
  if (result.passed) {
    result.message = FormatText(built.dummyTubes.empty() ? kHolesInside : kHolesAndDummiesInside, {circle});
    return result;
  }
  const std::string holes = std::to_string(holesBeyond);
  const std::string dummies = std::to_string(dummiesBeyond);
  const std::string most = length(*result.worst);
  if (dummiesBeyond == 0) {
    result.message = FormatText(kHolesBeyond, {holes, circle, most});
  } else if (holesBeyond == 0) {
    result.message = FormatText(kDummiesBeyond, {dummies, circle, most});
  } else {
    result.message = FormatText(kHolesAndDummiesBeyond, {holes, dummies, circle, most});
  }
  return result;
}

}  // namespace ruvo::checks
