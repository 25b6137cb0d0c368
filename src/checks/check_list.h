// The checks the registry runs, one function each (see layout_checks.h for what each one measures).
#pragma once

#include "checks/check.h"

namespace ruvo::checks {

CheckResult CheckLimitCircle(const CheckInput& input);
CheckResult CheckPitch(const CheckInput& input);
CheckResult CheckMinimumPitch(const CheckInput& input);
CheckResult CheckLanes(const CheckInput& input);
CheckResult CheckPlates(const CheckInput& input);
CheckResult CheckUBend(const CheckInput& input);
CheckResult CheckTieRods(const CheckInput& input);
CheckResult CheckImpingement(const CheckInput& input);
CheckResult CheckDummyTubes(const CheckInput& input);
CheckResult CheckBaffleSupports(const CheckInput& input);

}  // namespace ruvo::checks
