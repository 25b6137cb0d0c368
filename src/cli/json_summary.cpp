// JSON summary writer.
#include "cli/json_summary.h"

#include <vector>

#include "cli/json_text.h"

namespace ruvo::cli {
namespace {

std::string JsonArray(const std::vector<PlacedText>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i].text);
  return out + ']';
}

}  // namespace

std::string JsonSummary(const LayoutResult& result) { return JsonSummary(UneditedTubeSheet(result)); }

std::string JsonSummary(const BuiltLayout& built) {
  const LayoutResult& r = built.layout;
  std::string out = "{\n";
  out += "  \"tubeCount\": " + std::to_string(built.counts.tubes) + ",\n";
  out += "  \"centreRowCount\": " + std::to_string(r.centreRowCount) + ",\n";
  out += "  \"bandCount\": " + std::to_string(r.BandCount) + ",\n";
  out += "  \"innerBandCount\": " + std::to_string(r.InnerBandCount) + ",\n";
  out += "  \"passes\": " + std::to_string(r.passes) + ",\n";
  out += "  \"ss\": " + JsonNumber(r.ss) + ",\n";
  out += "  \"bs\": " + JsonNumber(r.bs) + ",\n";
  out += "  \"limitRadius\": " + JsonNumber(r.limitRadius) + ",\n";
  out += "  \"effectiveLimitRadius\": " + JsonNumber(r.effectiveLimitRadius) + ",\n";
  out += "  \"scale\": " + JsonNumber(r.scale) + ",\n";
  out += "  \"legend\": " + JsonArray(r.legend) + ",\n";
  out += "  \"bandLabels\": " + JsonArray(r.bandLabels) + ",\n";
  const PassBalance& balance = built.passTubes;
  out += "  \"passTubes\": " + JsonIntArray(balance.tubes) + ",\n";
  out += "  \"passDeviation\": " + JsonNumber(balance.deviation) + ",\n";
  out += "  \"partitionOffset\": " + JsonNumber(r.request.partitionOffset) + ",\n";
  const HoleCounts& c = built.counts;
  out += "  \"holeKinds\": {\"tube\": " + std::to_string(c.tubes) + ", \"tie-rod\": " + std::to_string(c.tieRods) +
         ", \"plugged\": " + std::to_string(c.plugged) + ", \"removed\": " + std::to_string(c.removed) + "},\n";
  out += "  \"dummyTubes\": " + std::to_string(c.dummyTubes) + ",\n";
  out += "  \"tieRodDiameter\": " + JsonNumber(built.tieRodDiameter) + "\n";
  return out + "}\n";
}

}  // namespace ruvo::cli
