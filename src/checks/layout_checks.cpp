// The registry of checks and the run over all of them.
#include "checks/layout_checks.h"

#include <algorithm>
#include <array>

#include "base/translation.h"
#include "built/drilling_order.h"
#include "built/tube_sheet_rules.h"
#include "checks/check_list.h"
#include "standards/standards_data.h"

namespace ruvo::checks {
namespace {

// The registry, in the order results are shown. The fourth field, when given, is a predicate that
// skips the check for a sheet lacking its part: dummy-tubes needs dummy tubes asked for,
// baffle-supports needs tie rods placed or asked for. Pitch alone sets the fifth field, the
// centres-only flag that lets RunEachCheck reuse its result.
constexpr std::array kChecks{
    CheckDefinition{"limit-circle", RUVO_TEXT("Checks", "限定圆").source, CheckLimitCircle},
    CheckDefinition{"pitch", RUVO_TEXT("Checks", "管心距").source, CheckPitch, nullptr, true},
    CheckDefinition{"minimum-pitch", RUVO_TEXT("Checks", "最小管心距").source, CheckMinimumPitch},
    CheckDefinition{"lanes", RUVO_TEXT("Checks", "分程通道").source, CheckLanes},
    CheckDefinition{"plates", RUVO_TEXT("Checks", "分程隔板").source, CheckPlates},
    CheckDefinition{"u-bend", RUVO_TEXT("Checks", "U形管弯管").source, CheckUBend},
    CheckDefinition{"tie-rods", RUVO_TEXT("Checks", "拉杆").source, CheckTieRods},
    CheckDefinition{"impingement", RUVO_TEXT("Checks", "防冲板").source, CheckImpingement},
    CheckDefinition{"dummy-tubes", RUVO_TEXT("Checks", "挡管").source, CheckDummyTubes, [](const BuiltLayout& b) { return b.dummyTubesAsked; }},
    CheckDefinition{"baffle-supports", RUVO_TEXT("Checks", "折流板支承").source, CheckBaffleSupports,
                    [](const BuiltLayout& b) { return b.counts.tieRods > 0 || b.tieRodsAsked > 0; }},
};

}  // namespace

std::span<const CheckDefinition> RegisteredChecks() { return kChecks; }

std::vector<CheckResult> RunChecks(const BuiltLayout& built, standards::Standard standard, LengthUnit unit) {
  // The GB 151 values always go in. The TEMA pointer is non-null only when TEMA is chosen, and the
  // checks read that pointer to pick TEMA's rules.
  return RunChecks(built, standards::Gb151Values(),
                   standard == standards::Standard::Tema ? &standards::TemaValues() : nullptr, unit);
}

std::vector<CheckResult> RunChecks(const BuiltLayout& built, const standards::Gb151& gb151, const standards::Tema* tema,
                                   LengthUnit unit) {
  // With no earlier results to reuse, every check that applies runs afresh. The empty
  // drillingNumber makes NumberHoles work out the drilling order at most once, and only if some
  // hole is named.
  std::vector<CheckResult> results = RunEachCheck(built, gb151, tema, unit, nullptr);
  std::vector<int> drillingNumber;
  NumberHoles(results, built.layout, drillingNumber);
  return results;
}

std::vector<CheckResult> RunEachCheck(const BuiltLayout& built, const standards::Gb151& gb151, const standards::Tema* tema,
                                      LengthUnit unit, const std::vector<CheckResult>* sameCentres) {
  const LayoutResult& layout = built.layout;
  const CheckInput input{layout, gb151, built, tema, MessageLengths{unit, layout.request.decimalSeparator}};
  std::vector<CheckResult> results;
  for (const CheckDefinition& check : kChecks) {
    // A skipped check leaves no entry, so the results can be fewer than the registry's checks.
    if (check.applies != nullptr && !check.applies(built)) continue;
    if (check.centresOnly && sameCentres != nullptr) {
      const auto kept = std::find_if(sameCentres->begin(), sameCentres->end(),
                                     [&](const CheckResult& r) { return r.id == check.id; });
      // The earlier result is copied whole, id included, and must still hold layout-table numbers,
      // since NumberHoles maps them again. A check with no earlier result by its id runs normally.
      if (kept != sameCentres->end()) {
        results.push_back(*kept);
        continue;
      }
    }
    results.push_back(check.run(input));
    // The id is stamped here, so no check function has to set it.
    results.back().id = check.id;
  }
  return results;
}

void NumberHoles(std::vector<CheckResult>& results, const LayoutResult& layout, std::vector<int>& drillingNumber) {
  for (CheckResult& result : results) {
    if (result.holes.empty()) continue;
    // The tubes' drilling numbers, sorted out only when a check names a hole.
    if (drillingNumber.empty()) {
      const std::vector<int> order = DrillingOrder(layout);
      drillingNumber.resize(order.size());
      // Inverts the order: order[i] is the table number drilled (i+1)th. For example, order
      // {3,1,2} gives drillingNumber {2,3,1}.
      for (size_t i = 0; i < order.size(); ++i) drillingNumber[static_cast<size_t>(order[i]) - 1] = static_cast<int>(i) + 1;
    }
    // Renumbers in place, so each result must be numbered only once. Sorting and removing
    // duplicates drops a hole named twice, as lanes may do for a tube on two lanes' edges.
    for (int& hole : result.holes) hole = drillingNumber[static_cast<size_t>(hole) - 1];
    std::sort(result.holes.begin(), result.holes.end());
    result.holes.erase(std::unique(result.holes.begin(), result.holes.end()), result.holes.end());
  }
}

bool AllPassed(const std::vector<CheckResult>& results) {
  // An empty list counts as all passed.
  return std::all_of(results.begin(), results.end(), [](const CheckResult& r) { return r.passed; });
}

std::string_view CheckTitle(std::string_view id) {
  for (const CheckDefinition& check : kChecks) {
    if (check.id == id) return Translate("Checks", check.title.data());
  }
  return id;
}

}  // namespace ruvo::checks
