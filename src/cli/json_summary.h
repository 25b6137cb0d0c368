// The --json summary of a layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "built/built_layout.h"
#include "checks/check.h"
#include "engine/layout_result.h"
#include "base/length_unit.h"
#include "built/drilling_order.h"
#include "standards/standard.h"

namespace ruvo::cli {

// One JSON object with the keys tubeCount, centreRowCount, bandCount, innerBandCount, passes, ss, bs,
// limitRadius, effectiveLimitRadius, scale, legend, bandLabels, passTubes (tubes per compartment in
// reading order), passDeviation (percent), platesWithoutLane and narrowPlates (plates the tubes leave
// no lane for, and plates in a lane narrower than 2 bs), partitionOffset, the added inputs where given
// (shiftedColumns; tubeLength, area, passArea of the tubes that carry fluid; uTubes, the U-tubes that
// carry fluid, pluggedUTubes where any, bendRadii),
// holeKinds (holes by kind: tube, tie-rod, plugged, removed), dummyTubes, tieRodDiameter (mm), with
// the options of a drilling list written (`csv`) csvOrder and csvOrigin (their names, "rows",
// "centre", ..., so a reader knows where the file's x, y start), standard (the rule set the checks
// applied, "TEMA"; left out for GB 151), and checks, in that order. A number that
// is not finite is written as null. Each check is {"id", "passed", "count", "worst" (null when it had
// nothing to measure), "holes" (drilling-list numbers), "message"}. Of a built tube sheet, tubeCount,
// the legend's tube count and passTubes count the tubes that carry fluid (kind tube).
//
// In inches (`unit`), the summary begins with "units": "in" (and "tube", the inch tube of --tube, where
// given) and every length (ss, bs, the radii, tubeLength, bendRadii, tieRodDiameter,
// the baffles' and the bundle's lengths, a check's worst length) is in inches, unrounded; the keys are
// the same. The checks' messages are given in inches too when they were run so (RunChecks' unit). The
// legend and band labels are the diagram's texts, in mm as the window shows them; the area stays m².
// In mm nothing is added: the summary keeps its bytes.
std::string JsonSummary(const BuiltLayout& built, const std::vector<checks::CheckResult>& checks,
                        const std::optional<DrillingListOptions>& csv = std::nullopt,
                        standards::Standard standard = standards::Standard::Gb151,
                        LengthUnit unit = LengthUnit::Millimetre, const std::string& tubeJson = {});

}  // namespace ruvo::cli
