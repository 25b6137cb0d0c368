// The checks of one tube sheet as it is edited (the window's): each run keeps what the next may
// reuse. An edit that moves no hole (a tube made a tie rod or plugged) leaves every centre where it
// was, so the checks that read only the centres keep their findings and the holes keep their drilling
// numbers; everything else is checked again. No Qt.
#pragma once

#include <memory>
#include <vector>

#include "base/length_unit.h"
#include "built/built_layout.h"
#include "checks/check.h"
#include "standards/standard.h"

namespace ruvo::checks {

class CheckSession {
 public:
  // What RunChecks(*built, standard, unit) gives. Throws standards::StandardsDataError as it does.
  std::vector<CheckResult> Run(std::shared_ptr<const BuiltLayout> built, standards::Standard standard, LengthUnit unit);

 private:
  // Whether the last run's findings of the centres-only checks and its drilling numbers hold for
  // `built` under `standard` and `unit`.
  bool SameCentresAsLast(const BuiltLayout& built, standards::Standard standard, LengthUnit unit) const;

  std::shared_ptr<const BuiltLayout> built_;  // of the last run; none before the first
  standards::Standard standard_ = standards::Standard::Gb151;
  LengthUnit unit_ = LengthUnit::Millimetre;
  std::vector<CheckResult> found_;   // the last run's findings, holes numbered as in the table
  std::vector<int> drillingNumber_;  // of the last run's holes; empty until a check named one
};

}  // namespace ruvo::checks
