// A run of the checks that reuses the last one's findings where the holes stayed put.
#include "checks/check_session.h"

#include <utility>

#include "checks/layout_checks.h"
#include "standards/standards_data.h"

namespace ruvo::checks {

bool CheckSession::SameCentresAsLast(const BuiltLayout& built, standards::Standard standard, LengthUnit unit) const {
  // Findings carry over only from an earlier run under the same rule set and unit.
  if (!built_ || standard != standard_ || unit != unit_) return false;
  const LayoutResult& last = built_->layout;
  return built.layout.request == last.request && SameCentres(built.layout, last);
}

std::vector<CheckResult> CheckSession::Run(std::shared_ptr<const BuiltLayout> built, standards::Standard standard,
                                           LengthUnit unit) {
  const bool kept = SameCentresAsLast(*built, standard, unit);
  // Moved centres invalidate the old drilling numbers, so NumberHoles starts from none.
  if (!kept) drillingNumber_.clear();
  const standards::Tema* tema = standard == standards::Standard::Tema ? &standards::TemaValues() : nullptr;
  // The last findings are offered for reuse only when the centres are unchanged.
  std::vector<CheckResult> found = RunEachCheck(*built, standards::Gb151Values(), tema, unit, kept ? &found_ : nullptr);
  // The copy is renumbered for the caller, while `found` keeps the table's hole numbers for the
  // next run to reuse.
  std::vector<CheckResult> results = found;
  NumberHoles(results, built->layout, drillingNumber_);
  built_ = std::move(built);
  standard_ = standard;
  unit_ = unit;
  found_ = std::move(found);
  return results;
}

}  // namespace ruvo::checks
