// pitch: no two holes closer than the pitch.
#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/close_pairs.h"

namespace ruvo::checks {

namespace {

// %1: the pitch with its unit.
constexpr TranslatableText kPitchKept = RUVO_TEXT("Checks", "管孔中心距均不小于管心距 %1");
// %1 the pairs too close, %2 the pitch, %3 the least distance, with their unit.
constexpr TranslatableText kPitchBroken = RUVO_TEXT("Checks", "%1 对管孔中心距小于管心距 %2，最小 %3");

}  // namespace

CheckResult CheckPitch(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const MessageLengths& length = input.lengths;
  const double Pt = layout.request.Pt;
  const ClosePairs close = FindClosePairs(layout, Pt - kCheckTolerance, Pt);
  CheckResult result;
  result.worst = close.smallest;
  result.count = static_cast<int>(close.pairs.size());
  result.passed = close.pairs.empty();
  std::vector<int> tubes;
  for (const auto& [a, b] : close.pairs) tubes.insert(tubes.end(), {a, b});
  result.holes = std::move(tubes);
  result.message = result.passed ? FormatText(kPitchKept, {length(Pt)})
                                 : FormatText(kPitchBroken, {std::to_string(result.count), length(Pt), length(*result.worst)});
  return result;
}

}  // namespace ruvo::checks
