// impingement: the impingement plate leaves the shell side an escape area at least the nozzle's, and
// keeps bs from every hole, as the rules that cleared its zone do.
#include <algorithm>
#include <cmath>

#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {
namespace {

// Distance from (x, y) to the plate's zone: the plate and the space between it and the shell, mm.
double DistanceToZone(const ImpingementPlate& plate, double x, double y) {
  const double dx = std::max({plate.left - x, x - plate.right, 0.0});
  const double dy = plate.nozzle.side == NozzleSide::Top ? std::max(plate.bottom - y, 0.0) : std::max(y - plate.top, 0.0);
  return std::hypot(dx, dy);
}

}  // namespace

CheckResult CheckImpingement(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const char sep = layout.request.decimalSeparator;
  CheckResult result;
  if (!input.built.plate) {
    result.message = "没有防冲板";
    return result;
  }
  const ImpingementPlate& plate = *input.built.plate;
  std::vector<int> close;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& hole = layout.Tube(k);
    const double clearance = DistanceToZone(plate, hole.x, hole.y) - hole.r;
    result.worst = std::min(result.worst.value_or(INFINITY), clearance);
    if (clearance < layout.bs - kCheckTolerance) close.push_back(k);
  }
  const double escape = plate.EscapeArea();
  const double nozzle = plate.NozzleArea();
  // Relative: the areas run to tens of thousands of mm².
  const bool escapeShort = escape < nozzle * (1 - kCheckTolerance);
  result.count = static_cast<int>(close.size()) + (escapeShort ? 1 : 0);
  result.passed = result.count == 0;
  result.holes = std::move(close);
  const std::string areas = "逸流面积 " + MessageNumber(escape, sep) + (escapeShort ? " mm² 小于" : " mm² 不小于") +
                            "接管截面积 " + MessageNumber(nozzle, sep) + " mm²";
  const std::string rule = "bs = " + MessageNumber(layout.bs, sep) + " mm";
  const std::string holes = result.holes.empty()
                                ? "管孔离防冲板均不小于 " + rule
                                : std::to_string(result.holes.size()) + " 个管孔离防冲板不足 " + rule;
  result.message = "防冲板" + areas + "，" + holes;
  return result;
}

}  // namespace ruvo::checks
