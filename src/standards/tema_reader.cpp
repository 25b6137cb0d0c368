// The TEMA file's tables, read through the same path and table readers as the GB 151 file.
#include <nlohmann/json.hpp>

#include <functional>

#include "base/messages.h"
#include "base/translation.h"
#include "standards/data_fields.h"
#include "standards/gb151_reader.h"

namespace ruvo::standards {
namespace {

using data_fields::Fault;
using data_fields::Fields;
using data_fields::Item;
using data_fields::Rows;
using Json = data_fields::Json;

constexpr double kMillimetresPerInch = 25.4;  // exact, by definition of the inch

TieRodsByShellTable ReadTieRods(Fields fields) {
  TieRodsByShellTable table;
  table.source = fields.Text("source");
  const Json& bands = fields.Array("bands");
  const std::string path = fields.Path("bands");
  for (size_t i = 0; i < bands.size(); ++i) {
    Fields band(bands[i], Item(path, i));
    TieRodsByShellTable::Band b;
    b.shellFrom = band.Count("shellFromIn");
    b.shellTo = band.Count("shellToIn");
    b.diameter = band.Positive("diameterIn") * kMillimetresPerInch;
    b.count = band.Count("count");
    if (b.shellTo < b.shellFrom) throw Fault(band.Path("shellToIn"), "应不小于 shellFromIn");
    if (!table.bands.empty() && b.shellFrom <= table.bands.back().shellTo) {
      throw Fault(band.Path("shellFromIn"), "与前一区间重叠");
    }
    band.Finish();
    table.bands.push_back(b);
  }
  fields.Finish();
  return table;
}

PassLaneRule ReadPassLanes(Fields fields) {
  PassLaneRule rule;
  rule.source = fields.Text("source");
  rule.overPitch = fields.NonNegative("overPitch");
  fields.Finish();
  return rule;
}

BundleClearanceTable::Curve ReadCurve(Fields& fields, const char* key) {
  const Json& points = fields.Array(key);
  const std::string path = fields.Path(key);
  BundleClearanceTable::Curve curve;
  std::vector<double> diameters;
  for (size_t i = 0; i < points.size(); ++i) {
    Fields point(points[i], Item(path, i));
    const double Ds = point.Positive("Ds");
    const double clearance = point.NonNegative("clearance");
    point.Finish();
    curve.push_back({Ds, clearance});
    diameters.push_back(Ds);
  }
  data_fields::RequireAscending(diameters, path);
  return curve;
}

BundleClearanceTable ReadBundleClearance(Fields fields) {
  BundleClearanceTable table;
  table.source = fields.Text("source");
  table.fixedTubeSheet = ReadCurve(fields, "fixedTubeSheet");
  table.uTube = ReadCurve(fields, "uTube");
  table.splitRingFloatingHead = ReadCurve(fields, "splitRingFloatingHead");
  table.pullThroughFloatingHead = ReadCurve(fields, "pullThroughFloatingHead");
  table.packedFloatingHead = ReadCurve(fields, "packedFloatingHead");
  table.headTypesSource = fields.Text("headTypesSource");
  fields.Finish();
  return table;
}

Tema ReadTemaTables(Fields& top) {
  Tema data;
  data.minimumPitch = data_fields::ReadMinimumPitch(top.Object("minimumPitch"), Rows::MayBeNone);
  data.mechanicalCleaning = data_fields::ReadMechanicalCleaning(top.Object("mechanicalCleaningLigament"));
  data.tieRods = ReadTieRods(top.Object("tieRods"));
  data.passLanes = ReadPassLanes(top.Object("passLanes"));
  data.uBend = data_fields::ReadUBend(top.Object("uBend"), Rows::MayBeNone);
  data.impingement = data_fields::ReadImpingement(top.Object("impingement"));
  data.bundleClearance = ReadBundleClearance(top.Object("bundleClearance"));
  return data;
}

}  // namespace

Tema ReadTema(std::string_view text, const std::string& name) {
  Tema values;
  data_fields::ReadDataText(text, FormatText(messages::kTemaDataFault, {name}), kTemaFormat, kTemaVersion,
                            [&](Fields& top) { values = ReadTemaTables(top); });
  return values;
}

}  // namespace ruvo::standards
