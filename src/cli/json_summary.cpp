// JSON summary writer.
#include "cli/json_summary.h"

#include <vector>

#include "cli/json_text.h"
#include "engine/compartments.h"

namespace ruvo::cli {
namespace {

std::string JsonArray(const std::vector<PlacedText>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i].text);
  return out + ']';
}

}  // namespace

std::string JsonSummary(const LayoutResult& r, const std::optional<DrillingListOptions>& csv) {
  std::string out = "{\n";
  out += "  \"tubeCount\": " + std::to_string(r.tubeCount) + ",\n";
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
  const PassBalance balance = BalanceOf(r);
  out += "  \"passTubes\": " + JsonIntArray(balance.tubes) + ",\n";
  out += "  \"passDeviation\": " + JsonNumber(balance.deviation) + ",\n";
  out += "  \"platesWithoutLane\": " + std::to_string(balance.platesWithoutLane) + ",\n";
  out += "  \"narrowPlates\": " + std::to_string(balance.narrowPlates) + ",\n";
  out += "  \"partitionOffset\": " + JsonNumber(r.request.partitionOffset);
  if (csv) {
    out += ",\n  \"csvOrder\": " + JsonString(NameOf(csv->path));
    out += ",\n  \"csvOrigin\": " + JsonString(NameOf(csv->origin));
  }
  out += "\n";
  return out + "}\n";
}

}  // namespace ruvo::cli
