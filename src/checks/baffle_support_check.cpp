// baffle-supports: every baffle rests on at least 3 tie rods whose holes lie wholly inside it. The
// baffles are cut on alternate sides, so a rod in one window holds only the baffles cut on the other.
#include <algorithm>

#include "base/translation.h"
#include "checks/check_list.h"
#include "checks/check_text.h"

namespace ruvo::checks {

inline constexpr int kLeastBaffleSupports = 3;

namespace {

// %1 and %2: the rods holding the baffles of either cut, %3 the least each needs.
constexpr TranslatableText kHeldByEnough = RUVO_TEXT("Checks", "折流板分别支在 %1 / %2 根拉杆上，每块不少于 %3 根");
constexpr TranslatableText kHeldByTooFew = RUVO_TEXT("Checks", "折流板分别支在 %1 / %2 根拉杆上，有的少于 %3 根");
// %1: the text before, %2: the rods in a baffle's window.
constexpr TranslatableText kRodsInCut = RUVO_TEXT("Checks", "%1；%2 根拉杆在折流板缺口内");

}  // namespace

CheckResult CheckBaffleSupports(const CheckInput& input) {
  const BuiltLayout& built = input.built;
  const LayoutResult& layout = input.layout;
  const Baffles& baffles = built.baffles;
  CheckResult result;
  // The baffles cut on the positive side of the centre hold the rods below their cut line, the others
  // the rods above theirs.
  int held[2] = {0, 0};
  for (int k = 1; k <= layout.tubeCount; ++k) {
    if (built.Kind(k) != HoleKind::TieRod) continue;
    const CircleRecord& rod = layout.Tube(k);
    const double across = baffles.Across(rod.x, rod.y);
    const bool inFirst = across + rod.r <= baffles.cutDistance + kCheckTolerance;
    const bool inSecond = across - rod.r >= -baffles.cutDistance - kCheckTolerance;
    held[0] += inFirst;
    held[1] += inSecond;
    if (!inFirst || !inSecond) result.holes.push_back(k);
  }
  const int least = std::min(held[0], held[1]);
  result.worst = least;
  result.worstIsLength = false;
  result.count = std::max(kLeastBaffleSupports - held[0], 0) + std::max(kLeastBaffleSupports - held[1], 0);
  result.passed = result.count == 0;
  result.message = FormatText(result.passed ? kHeldByEnough : kHeldByTooFew,
                              {std::to_string(held[0]), std::to_string(held[1]), std::to_string(kLeastBaffleSupports)});
  if (!result.holes.empty()) result.message = FormatText(kRodsInCut, {result.message, std::to_string(result.holes.size())});
  if (result.passed) result.holes.clear();
  return result;
}

}  // namespace ruvo::checks
