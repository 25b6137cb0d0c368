// JSON summary writer.
#include "cli/json_summary.h"

#include <vector>

#include "cli/json_text.h"
#include "engine/compartments.h"
#include "engine/u_tubes.h"

namespace ruvo::cli {
namespace {

std::string JsonArray(const std::vector<PlacedText>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i].text);
  return out + ']';
}

}  // namespace

std::string JsonSummary(const LayoutResult& r) {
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
  out += "  \"partitionOffset\": " + JsonNumber(r.request.partitionOffset);
  // A U-tube layout only, so a straight-tube summary stays as it was.
  if (r.request.uTube) {
    const std::vector<BendRadiusCount> radii = BendRadii(r);
    int uTubes = 0;
    std::string list = "[";
    for (size_t i = 0; i < radii.size(); ++i) {
      list += (i ? ", " : "") + JsonNumber(radii[i].radius);
      uTubes += radii[i].uTubes;
    }
    out += ",\n  \"uTubes\": " + std::to_string(uTubes);
    out += ",\n  \"bendRadii\": " + list + "]";
  }
  out += "\n";
  return out + "}\n";
}

}  // namespace ruvo::cli
