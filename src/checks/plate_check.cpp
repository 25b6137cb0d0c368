// plates: every drawn partition plate keeps bs from the surface of every hole.
#include <algorithm>
#include <cmath>

#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "engine/compartments.h"

namespace ruvo::checks {
namespace {

constexpr TranslatableText kNoPlates = RUVO_TEXT("Checks", "没有分程隔板");
// %1: the rule, "bs = 8 mm" (in the unit shown).
constexpr TranslatableText kPlatesClear = RUVO_TEXT("Checks", "分程隔板与管孔的距离均不小于 %1");
// %1 the holes too close, %2 the rule, %3 the least distance with its unit.
constexpr TranslatableText kPlatesClose = RUVO_TEXT("Checks", "%1 个管孔离分程隔板不足 %2，最小 %3");

// Distance from (x, y) to the segment `line`, mm.
double DistanceToSegment(double x, double y, const LineRecord& line) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double lengthSquare = dx * dx + dy * dy;
  const double t = lengthSquare > 0 ? std::clamp(((x - line.x1) * dx + (y - line.y1) * dy) / lengthSquare, 0.0, 1.0) : 0.0;
  const double px = line.x1 + t * dx - x;
  const double py = line.y1 + t * dy - y;
  return std::sqrt(px * px + py * py);
}

}  // namespace

CheckResult CheckPlates(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const MessageLengths& length = input.lengths;
  const std::vector<LineRecord>& plates = input.built.partitionPlates.lines;
  CheckResult result;
  std::vector<int> close;
  for (int k = 1; k <= layout.tubeCount && !plates.empty(); ++k) {
    const CircleRecord& tube = layout.Tube(k);
    double clearance = INFINITY;
    for (const LineRecord& plate : plates) clearance = std::min(clearance, DistanceToSegment(tube.x, tube.y, plate) - tube.r);
    result.worst = std::min(result.worst.value_or(INFINITY), clearance);
    if (clearance < layout.bs - kCheckTolerance) close.push_back(k);
  }
  result.count = static_cast<int>(close.size());
  result.passed = close.empty();
  result.holes = std::move(close);
  const std::string rule = "bs = " + length(layout.bs);
  if (plates.empty()) {
    result.message = kNoPlates.text();
  } else if (result.passed) {
    result.message = FormatText(kPlatesClear, {rule});
  } else {
    result.message = FormatText(kPlatesClose, {std::to_string(result.count), rule, length(*result.worst)});
  }
  return result;
}

}  // namespace ruvo::checks
