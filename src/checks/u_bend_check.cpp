// u-bend: the innermost U-tubes span the central lane with bends no tighter than the standard's
// smallest bend radius for the tubes (GB 151's table, TEMA's practice): every hole centre lies at
// least that radius from the horizontal axis.
// The standard's radius, not the one the layout was asked for: a tighter typed radius is laid out as
// asked, and this check says that the bends break the standard.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"

namespace ruvo::checks {

namespace {

constexpr TranslatableText kStraightTubes = RUVO_TEXT("Checks", "直管束，没有弯管");
// %1 the least bend radius, %2 d0, with their unit.
constexpr TranslatableText kBendsKept =
    RUVO_TEXT("Checks", "管孔中心离水平中线均不小于 GB 151 最小弯管半径 R = %1 (d0 = %2)");
// %1 the holes too close, %2 the least bend radius, %3 d0, %4 the least distance, with their unit.
constexpr TranslatableText kBendsTooTight =
    RUVO_TEXT("Checks", "%1 个管孔中心离水平中线小于 GB 151 最小弯管半径 R = %2 (d0 = %3)，最小 %4");

}  // namespace

CheckResult CheckUBend(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  CheckResult result;
  if (!layout.request.uTube) {
    result.message = kStraightTubes.text();
    return result;
  }
  const MessageLengths& length = input.lengths;
  const double R = input.tema ? input.tema->UBendMinimumRadius(layout.request.d0)
                              : input.gb151.UBendMinimumRadius(layout.request.d0);
  std::vector<int> inside;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const double distance = std::fabs(layout.Tube(k).y);
    result.worst = std::min(result.worst.value_or(INFINITY), distance);
    if (distance < R - kCheckTolerance) inside.push_back(k);
  }
  result.count = static_cast<int>(inside.size());
  result.passed = inside.empty();
  result.holes = std::move(inside);
  if (input.tema) {
    const std::string factor = MessageNumber(input.tema->uBend.minimumRadiusFactor, length.decimalSeparator);
    const std::string d0 = length(layout.request.d0);
    result.message = result.passed ? FormatText(tema_texts::kUBendAtLeast, {length(R), factor, d0})
                                   : FormatText(tema_texts::kUBendBelow, {length(R), factor, d0,
                                                                           std::to_string(result.count), length(*result.worst)});
    return result;
  }
  const std::string radius = length(R);
  const std::string d0 = length(layout.request.d0);
  result.message = result.passed ? FormatText(kBendsKept, {radius, d0})
                                 : FormatText(kBendsTooTight, {std::to_string(result.count), radius, d0,
                                                               length(*result.worst)});
  return result;
}

}  // namespace ruvo::checks
