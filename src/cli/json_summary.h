// The --json summary of a layout.
#pragma once

#include <string>

#include <vector>

#include "checks/check.h"
#include "engine/layout_result.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent), platesWithoutLane and narrowPlates (plates the tubes leave
// no lane for, and plates in a lane narrower than 2 bs), partitionOffset and checks, in that order. A
// number that is not finite is written as null. Each check is {"id", "passed", "count", "worst" (null
// when it had nothing to measure), "holes" (drilling-list numbers), "message"}.
std::string JsonSummary(const LayoutResult& result, const std::vector<checks::CheckResult>& checks);

}  // namespace ruvo::cli
