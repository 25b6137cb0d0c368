// The --json summary of a layout.
#pragma once

#include <string>

#include "engine/layout_result.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent) and partitionOffset, in that order. A number that is not
// finite is written as null.
std::string JsonSummary(const LayoutResult& result);

}  // namespace ruvo::cli
