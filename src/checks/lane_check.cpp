// lanes: the tubes either side of each drawn partition plate leave it a lane of d0 + 2 bs between
// their centres, and under TEMA (which has no rule of its own) at least the practice's pitch + 1/4 in. The lane of a plate is measured across the whole stretch the plate runs: from the
// nearest centre on one side to the nearest on the other, whichever rows they lie in.
#include <algorithm>
#include <cmath>

#include <utility>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"
#include "checks/tema_texts.h"
#include "engine/compartments.h"

namespace ruvo::checks {
namespace {

constexpr TranslatableText kNoLanes = RUVO_TEXT("Checks", "没有分程通道");
// %1: the rule, "d0 + 2·bs = 35 mm" (in the unit shown).
constexpr TranslatableText kLanesWide = RUVO_TEXT("Checks", "分程通道两侧管孔中心距均不小于 %1");
// %1 the narrow lanes, %2 the rule, %3 the narrowest with its unit.
constexpr TranslatableText kLanesNarrow = RUVO_TEXT("Checks", "%1 条分程通道两侧管孔中心距小于 %2，最小 %3");

// mm: centres this close to a lane's edge lie on it.
constexpr double kOnEdge = 1e-6;

struct Lane {
  double width = 0;        // between the nearest centres either side, mm
  std::vector<int> edge;   // tubes on its two edges
};

// The lane of one plate. `across` gives a tube's coordinate across the plate and `along` its
// coordinate along it; the plate lies at `at` and runs from `from` to `to` (from < to).
template <typename Across, typename Along>
std::optional<Lane> LaneOf(const LayoutResult& layout, double at, double from, double to, Across across, Along along) {
  double below = -INFINITY;
  double above = INFINITY;
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    const double s = along(tube);
    if (!(s > from && s < to)) continue;
    const double t = across(tube);
    if (t < at) below = std::max(below, t);
    else above = std::min(above, t);
  }
  if (!std::isfinite(below) || !std::isfinite(above)) return std::nullopt;
  Lane lane{above - below, {}};
  for (int k = 1; k <= layout.tubeCount; ++k) {
    const CircleRecord& tube = layout.Tube(k);
    const double s = along(tube);
    const double t = across(tube);
    if (s > from && s < to && (std::fabs(t - below) <= kOnEdge || std::fabs(t - above) <= kOnEdge)) lane.edge.push_back(k);
  }
  return lane;
}

}  // namespace

CheckResult CheckLanes(const CheckInput& input) {
  const LayoutResult& layout = input.layout;
  const MessageLengths& length = input.lengths;
  const double ownRule = layout.request.d0 + 2 * layout.bs;
  const double needed = input.tema ? std::max(ownRule, input.tema->PassLaneWidth(layout.request.Pt)) : ownRule;
  const auto x = [](const CircleRecord& tube) { return tube.x; };
  const auto y = [](const CircleRecord& tube) { return tube.y; };

  CheckResult result;
  std::vector<int> tubes;
  for (const LineRecord& plate : input.built.partitionPlates.lines) {
    const bool horizontal = plate.y1 == plate.y2;
    const std::optional<Lane> lane =
        horizontal ? LaneOf(layout, plate.y1, std::min(plate.x1, plate.x2), std::max(plate.x1, plate.x2), y, x)
                   : LaneOf(layout, plate.x1, std::min(plate.y1, plate.y2), std::max(plate.y1, plate.y2), x, y);
    if (!lane) continue;
    result.worst = std::min(result.worst.value_or(INFINITY), lane->width);
    if (lane->width < needed - kCheckTolerance) {
      ++result.count;
      tubes.insert(tubes.end(), lane->edge.begin(), lane->edge.end());
    }
  }
  result.passed = result.count == 0;
  result.holes = std::move(tubes);
  const std::string rule = "d0 + 2·bs = " + length(needed);
  if (input.tema && result.worst) {
    const double overPitch = input.tema->passLanes.overPitch;
    const double practice = input.tema->PassLaneWidth(layout.request.Pt);
    result.message = result.passed
                         ? FormatText(tema_texts::kLanesAtLeast,
                                       {length(needed), length(ownRule), length.Number(overPitch), length(practice)})
                         : FormatText(tema_texts::kLanesBelow, {length(needed), length(ownRule), length.Number(overPitch),
                                                                 length(practice), std::to_string(result.count),
                                                                 length(*result.worst)});
  } else if (!result.worst) {
    result.message = kNoLanes.text();
  } else if (result.passed) {
    result.message = FormatText(kLanesWide, {rule});
  } else {
    result.message = FormatText(kLanesNarrow, {std::to_string(result.count), rule, length(*result.worst)});
  }
  return result;
}

}  // namespace ruvo::checks
