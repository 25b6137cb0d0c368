// pitch: no two holes closer than the pitch.
#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/close_pairs.h"

namespace ruvo::checks {

namespace {

// %1: the pitch (mm).
constexpr TranslatableText kPitchKept = RUVO_TEXT("Checks", "管孔中心距均不小于管心距 %1 mm");
// %1 the pairs too close, %2 the pitch, %3 the least distance (mm).
constexpr TranslatableText kPitchBroken = RUVO_TEXT("Checks", "%1 对管孔中心距小于管心距 %2 mm，最小 %3 mm");

}  // namespace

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
  result.message = result.passed ? FormatText(kPitchKept, {MessageNumber(Pt, sep)})
                                 : FormatText(kPitchBroken, {std::to_string(result.count), MessageNumber(Pt, sep),
                                                             MessageNumber(*result.worst, sep)});
  return result;
}

}  // namespace ruvo::checks
