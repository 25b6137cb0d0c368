// The --json summary of a layout.
#pragma once

#include <string>

#include <optional>

#include "engine/layout_result.h"
#include "export/drilling_order.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent), platesWithoutLane and narrowPlates (plates the tubes leave
// no lane for, and plates in a lane narrower than 2 bs) and partitionOffset, in that order. A number
// that is not finite is written as null. With the options of a drilling list written (`csv`), then
// csvOrder and csvOrigin: their names ("rows", "centre", ...), so a reader knows where the file's
// x, y start.
std::string JsonSummary(const LayoutResult& result, const std::optional<DrillingListOptions>& csv = std::nullopt);

}  // namespace ruvo::cli
