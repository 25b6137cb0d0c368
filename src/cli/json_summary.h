// The --json summary of a layout.
#pragma once

#include <string>

#include "engine/layout_result.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent), platesWithoutLane and narrowPlates (plates the tubes leave
// no lane for, and plates in a lane narrower than 2 bs) and partitionOffset, in that order. A number that is not
// finite is written as null.
std::string JsonSummary(const LayoutResult& result);

}  // namespace ruvo::cli
