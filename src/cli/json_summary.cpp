// JSON summary writer.
#include "cli/json_summary.h"

#include "built/bundle_figures.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "cli/json_text.h"
#include "engine/heat_transfer_area.h"
#include "built/u_tubes_as_built.h"

namespace ruvo::cli {
namespace {

// A length of the summary in the unit asked for: in mm the number as it always was; in inches to 15
// significant digits, as the window writes numbers, which drops the last bit of noise that dividing
// by 25.4 leaves (12.7 mm is 0.5 in, not 0.49999999999999994).
class Lengths {
 public:
  explicit Lengths(LengthUnit unit) : unit_(unit) {}
  // Used as L(mm): it converts the value to the summary's unit and formats it as a JSON number, so
  // a non-finite length becomes null.
  std::string operator()(double mm) const { return JsonNumber(Shown(mm)); }
  // Takes the vector by value and returns it with each element converted, leaving the caller's
  // vector unchanged.
  std::vector<double> All(std::vector<double> mm) const {
    for (double& value : mm) value = Shown(value);
    return mm;
  }

 private:
  double Shown(double mm) const {
    // Millimetre values and non-finite values pass through unchanged; JsonNumber later writes the
    // non-finite ones as null.
    if (unit_ == LengthUnit::Millimetre || !std::isfinite(mm)) return mm;
    char text[64];
    // The converted value is written to 15 significant digits and read back. For example, 12.7 mm
    // gives 0.49999999999999994, which prints as "0.5" and reads back as exactly 0.5.
    const auto written = std::to_chars(text, text + sizeof text, InUnit(mm, unit_), std::chars_format::general, 15);
    double value = mm;
    std::from_chars(text, written.ptr, value);
    return value;
  }

  LengthUnit unit_;
};

std::string JsonArray(const std::vector<PlacedText>& items) {
  std::string out = "[";
  // Items are joined with ", ", and only their texts are kept; an empty list gives "[]".
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i].text);
  return out + ']';
}

// A check as its result says; a worst length in the summary's unit, a worst count as it is.
std::string JsonCheck(const checks::CheckResult& check, const Lengths& L) {
  // The worst value is null when absent, goes through the unit conversion when it is a length, and
  // is written as a plain number when it is a count.
  const std::string worst = !check.worst ? "null" : check.worstIsLength ? L(*check.worst) : JsonNumber(*check.worst);
  return "{\"id\": " + JsonString(check.id) + ", \"passed\": " + (check.passed ? "true" : "false") +
         ", \"count\": " + std::to_string(check.count) + ", \"worst\": " + worst + ", \"holes\": " +
         JsonIntArray(check.holes) + ", \"message\": " + JsonString(check.message) + "}";
}

// The baffles asked for and the bundle's figures over them (built/bundle_figures.h).
std::string BafflesAndBundle(const BuiltLayout& built, const Lengths& L) {
  const Baffles& b = built.baffles;
  // Spacing is written as null unless it is positive; the baffle count and outer diameter are null
  // when absent.
  std::string out = "  \"baffles\": {\"cutPercent\": " + JsonNumber(b.request.cutPercent) + ", \"orientation\": " +
                    JsonString(b.Vertical() ? "vertical" : "horizontal") + ", \"cutDistance\": " + L(b.cutDistance) +
                    ", \"spacing\": " + (b.request.spacing > 0 ? L(b.request.spacing) : "null") +
                    ", \"count\": " + (b.count ? std::to_string(*b.count) : "null") +
                    ", \"outerDiameter\": " + (b.outerDiameter ? L(*b.outerDiameter) : "null") + "},\n";
  const BundleFigures f = BundleFiguresOf(built);
  std::string lanes;
  for (const PassLaneBypass& lane : f.passLanes) {
    // Each pass lane becomes an {at, width} object in the summary's unit, with ", " added only
    // between lanes.
    lanes += (lanes.empty() ? "" : ", ") + std::string("{\"at\": ") + L(lane.at) + ", \"width\": " + L(lane.width) + "}";
  }
  // The two windows are read by index 0 and 1, both for their tube counts and for their row
  // counts.
  out += "  \"bundle\": {\"tubes\": " + std::to_string(f.tubes) + ", \"tubesBetweenCuts\": " +
         std::to_string(f.tubesBetweenCuts) + ", \"windowTubes\": [" + std::to_string(f.windows[0].tubes) + ", " +
         std::to_string(f.windows[1].tubes) + "], \"crossFlowFraction\": " + JsonNumber(f.crossFlowFraction) +
         ", \"rowsBetweenCuts\": " + std::to_string(f.rowsBetweenCuts) + ", \"windowRows\": [" +
         std::to_string(f.windows[0].rows) + ", " + std::to_string(f.windows[1].rows) + "], \"bundleDiameter\": " +
         L(f.bundleDiameter) + ", \"shellBundleGap\": " + L(f.shellBundleGap) +
         ", \"baffleShellGap\": " + (f.baffleShellGap ? L(*f.baffleShellGap) : "null") + ", \"passLanes\": [" +
         lanes + "], \"sealingStripPairs\": " + std::to_string(f.sealingStripPairs) + "},\n";
  return out;
}

}  // namespace

std::string JsonSummary(const BuiltLayout& built, const std::vector<checks::CheckResult>& checks,
                        const std::optional<DrillingListOptions>& csv, standards::Standard standard, LengthUnit unit,
                        const std::string& tubeJson) {
  const LayoutResult& r = built.layout;
  // One converter is shared by every length in the summary, including the checks' worst values and
  // the baffle block.
  const Lengths L(unit);
  std::string out = "{\n";
  // The "units" key appears only for a non-millimetre run, which keeps the millimetre output
  // unchanged.
  if (unit != LengthUnit::Millimetre) out += std::string("  \"units\": ") + JsonString(UnitName(unit)) + ",\n";
  if (!tubeJson.empty()) out += "  \"tube\": " + tubeJson + ",\n";
  // The tube count comes from the built hole counts, not from the layout result.
  out += "  \"tubeCount\": " + std::to_string(built.counts.tubes) + ",\n";
  out += "  \"centreRowCount\": " + std::to_string(r.centreRowCount) + ",\n";
  out += "  \"bandCount\": " + std::to_string(r.BandCount) + ",\n";
  out += "  \"innerBandCount\": " + std::to_string(r.InnerBandCount) + ",\n";
  out += "  \"passes\": " + std::to_string(r.passes) + ",\n";
  out += "  \"ss\": " + L(r.ss) + ",\n";
  out += "  \"bs\": " + L(r.bs) + ",\n";
  out += "  \"limitRadius\": " + L(r.limitRadius) + ",\n";
  out += "  \"effectiveLimitRadius\": " + L(r.effectiveLimitRadius) + ",\n";
  out += "  \"scale\": " + JsonNumber(r.scale) + ",\n";
  out += "  \"legend\": " + JsonArray(r.legend) + ",\n";
  out += "  \"bandLabels\": " + JsonArray(r.bandLabels) + ",\n";
  const PassBalance& balance = built.passTubes;
  out += "  \"passTubes\": " + JsonIntArray(balance.tubes) + ",\n";
  out += "  \"passDeviation\": " + JsonNumber(balance.deviation) + ",\n";
  out += "  \"platesWithoutLane\": " + std::to_string(balance.platesWithoutLane) + ",\n";
  out += "  \"narrowPlates\": " + std::to_string(balance.narrowPlates) + ",\n";
  out += "  \"partitionOffset\": " + JsonNumber(r.request.partitionOffset) + ",\n";
  // The added inputs, only where given, so a summary of the window's inputs stays as it was.
  if (r.request.shiftColumns) out += std::string("  \"shiftedColumns\": ") + (r.shiftedColumns ? "true" : "false") + ",\n";
  // The area of the tubes that carry fluid.
  if (const std::optional<HeatTransferArea> area = HeatTransferAreaOf(built)) {
    out += "  \"tubeLength\": " + L(area->tubeLength) + ",\n";
    out += "  \"area\": " + JsonNumber(area->total) + ",\n";
    out += "  \"passArea\": " + JsonNumberArray(area->perPass) + ",\n";
  }
  if (r.request.uTube) {
    const std::vector<UTubeBend> bends = UTubeBends(built);
    std::vector<double> radii;
    // The bend radii are collected in millimetres and then converted together through L.All.
    for (const UTubeBend& bend : bends) radii.push_back(bend.radius);
    const UTubeTotals totals = TotalsOf(bends);
    out += "  \"uTubes\": " + std::to_string(totals.uTubes) + ",\n";
    if (totals.plugged > 0) out += "  \"pluggedUTubes\": " + std::to_string(totals.plugged) + ",\n";
    out += "  \"bendRadii\": " + JsonNumberArray(L.All(radii)) + ",\n";
  }
  const HoleCounts& c = built.counts;
  out += "  \"holeKinds\": {\"tube\": " + std::to_string(c.tubes) + ", \"tie-rod\": " + std::to_string(c.tieRods) +
         ", \"plugged\": " + std::to_string(c.plugged) + ", \"removed\": " + std::to_string(c.removed) + "},\n";
  out += "  \"dummyTubes\": " + std::to_string(c.dummyTubes) + ",\n";
  out += "  \"tieRodDiameter\": " + L(built.tieRodDiameter) + ",\n";
  // Strips are counted in pairs, so six strips give 3; the key is left out when there are none.
  if (!built.sealingStrips.empty()) out += "  \"sealingStripPairs\": " + std::to_string(built.sealingStrips.size() / 2) + ",\n";
  // The baffles and bundle block is added only when baffles were asked for.
  if (built.baffles.asked) out += BafflesAndBundle(built, L);
  if (csv) {
    out += "  \"csvOrder\": " + JsonString(NameOf(csv->path)) + ",\n";
    out += "  \"csvOrigin\": " + JsonString(NameOf(csv->origin)) + ",\n";
  }
  // Only beside another standard's checks, so that a GB 151 summary keeps its bytes.
  if (standard != standards::Standard::Gb151) out += "  \"standard\": " + JsonString(std::string(standards::StandardName(standard))) + ",\n";
  out += "  \"checks\": [";
  // Each check starts on its own indented line, with a comma before every check after the first.
  // No checks give "checks": []; one or more close with "\n  ]".
  for (size_t i = 0; i < checks.size(); ++i) out += (i ? ",\n    " : "\n    ") + JsonCheck(checks[i], L);
  out += checks.empty() ? "]\n" : "\n  ]\n";
  return out + "}\n";
}

}  // namespace ruvo::cli
