// The registry of checks and the run over all of them.
#include "checks/layout_checks.h"

#include <algorithm>
#include <array>

#include "checks/check_list.h"
#include "export/drilling_list.h"

namespace ruvo::checks {
namespace {

constexpr std::array kChecks{
    CheckDefinition{"limit-circle", "限定圆", CheckLimitCircle},
    CheckDefinition{"pitch", "管心距", CheckPitch},
    CheckDefinition{"minimum-pitch", "最小管心距", CheckMinimumPitch},
    CheckDefinition{"lanes", "分程通道", CheckLanes},
    CheckDefinition{"plates", "分程隔板", CheckPlates},
};

}  // namespace

std::vector<int> CheckInput::HoleNumbers(const std::vector<int>& tubes) const {
  std::vector<int> holes;
  holes.reserve(tubes.size());
  for (const int k : tubes) holes.push_back(drillingNumber[static_cast<size_t>(k) - 1]);
  std::sort(holes.begin(), holes.end());
  holes.erase(std::unique(holes.begin(), holes.end()), holes.end());
  return holes;
}

std::span<const CheckDefinition> RegisteredChecks() { return kChecks; }

std::vector<CheckResult> RunChecks(const LayoutResult& layout, const standards::Gb151& gb151) {
  const std::vector<int> order = DrillingOrder(layout);
  std::vector<int> drillingNumber(order.size());
  for (size_t i = 0; i < order.size(); ++i) drillingNumber[static_cast<size_t>(order[i]) - 1] = static_cast<int>(i) + 1;
  const CheckInput input{layout, gb151, drillingNumber};
  std::vector<CheckResult> results;
  for (const CheckDefinition& check : kChecks) {
    results.push_back(check.run(input));
    results.back().id = check.id;
  }
  return results;
}

bool AllPassed(const std::vector<CheckResult>& results) {
  return std::all_of(results.begin(), results.end(), [](const CheckResult& r) { return r.passed; });
}

std::string_view CheckTitle(std::string_view id) {
  for (const CheckDefinition& check : kChecks) {
    if (check.id == id) return check.title;
  }
  return id;
}

}  // namespace ruvo::checks
