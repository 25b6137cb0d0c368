// The --json summary of a layout.
#pragma once

#include <string>

#include "built/built_layout.h"
#include "engine/layout_result.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent), partitionOffset, holeKinds (holes by kind: tube, tie-rod,
// plugged, removed), dummyTubes and tieRodDiameter (mm), in that order. A number that is not finite is
// written as null. Of a built tube sheet, tubeCount, the legend's tube count and passTubes count the
// tubes that carry fluid (kind tube).
std::string JsonSummary(const BuiltLayout& built);
std::string JsonSummary(const LayoutResult& result);

}  // namespace ruvo::cli
