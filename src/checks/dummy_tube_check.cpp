// dummy-tubes: every dummy tube stands where the baffles hold it and the shell-side flow needs it: on a
// lane along the cross-flow, between the cut lines, clear of the impingement plate, with a ligament of
// at least 2 mm to every hole and every other dummy tube.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/translation.h"
#include "built/dummy_tubes.h"
#include "built/plane_geometry.h"
#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {
namespace {

constexpr TranslatableText kNoDummyTubes = RUVO_TEXT("Checks", "没有挡管");
// %1: why a lane holds none.
constexpr TranslatableText kNoDummyTubesBecause = RUVO_TEXT("Checks", "没有挡管：%1");
// %1 the dummy tubes, %2 their least ligament, %3 the ligament they need, with their unit.
constexpr TranslatableText kDummyTubesPlaced =
    RUVO_TEXT("Checks", "挡管 %1 根，均在顺错流的通道内、折流板缺口之间，与管孔的最小间距 %2，不小于 %3");
// %1 the dummy tubes, %2 the misplaced ones, %3 the ligament they need, %4 the least, with their unit.
constexpr TranslatableText kDummyTubesMisplaced =
    RUVO_TEXT("Checks", "挡管 %1 根，其中 %2 根不在顺错流的通道内、进了折流板缺口或防冲区，或与管孔间距小于 %3 (最小 %4)");

}  // namespace

CheckResult CheckDummyTubes(const CheckInput& input) {
  const BuiltLayout& built = input.built;
  const LayoutResult& layout = input.layout;
  const Baffles& baffles = built.baffles;
  const double d0 = layout.request.d0;
  const MessageLengths& length = input.lengths;
  CheckResult result;
  if (built.dummyTubes.empty()) {
    result.message = built.emptyDummyLanes.empty()
                         ? std::string(kNoDummyTubes.text())
                         : FormatText(kNoDummyTubesBecause, {EmptyDummyLaneText(built.emptyDummyLanes.front(), length.unit,
                                                                                length.decimalSeparator)});
    return result;
  }
  double least = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < built.dummyTubes.size(); ++i) {
    const CircleRecord& d = built.dummyTubes[i];
    double ligament = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= layout.tubeCount; ++k) {
      const CircleRecord& h = layout.Tube(k);
      const double l = std::hypot(h.x - d.x, h.y - d.y) - d0 / 2 - h.r;
      if (l < kDummyTubeLigament - kCheckTolerance) result.holes.push_back(k);
      ligament = std::min(ligament, l);
    }
    for (size_t j = 0; j < built.dummyTubes.size(); ++j) {
      if (j != i) ligament = std::min(ligament, std::hypot(built.dummyTubes[j].x - d.x, built.dummyTubes[j].y - d.y) - d0);
    }
    least = std::min(least, ligament);
    const bool alongFlow = std::any_of(built.partitionPlates.lines.begin(), built.partitionPlates.lines.end(),
                                       [&](const LineRecord& p) {
                                         return baffles.AlongCrossFlow(p) && DistanceToSegment(p, d.x, d.y) <= kCheckTolerance;
                                       });
    const bool underPlate = built.plate && InImpingementZone(*built.plate, d.x, d.y, d0 / 2);
    if (ligament < kDummyTubeLigament - kCheckTolerance || !alongFlow || underPlate || !baffles.Holds(d.x, d.y, d0 / 2)) {
      ++result.count;
    }
  }
  result.worst = least;
  std::sort(result.holes.begin(), result.holes.end());
  result.holes.erase(std::unique(result.holes.begin(), result.holes.end()), result.holes.end());
  result.passed = result.count == 0;
  const std::string have = std::to_string(built.dummyTubes.size());
  result.message = result.passed ? FormatText(kDummyTubesPlaced, {have, length(least), length(kDummyTubeLigament)})
                                 : FormatText(kDummyTubesMisplaced, {have, std::to_string(result.count),
                                                                     length(kDummyTubeLigament), length(least)});
  return result;
}

}  // namespace ruvo::checks
