// The TEMA file's tables, read through the same path and table readers as the GB 151 file.
#include <nlohmann/json.hpp>

#include <functional>

#include "base/length_unit.h"
#include "base/messages.h"
#include "base/translation.h"
#include "standards/data_fields.h"
#include "standards/data_texts.h"
#include "standards/gb151_reader.h"

namespace ruvo::standards {
namespace {

using data_fields::Fault;
using data_fields::Fields;
using data_fields::Item;
using data_fields::Rows;
using Json = data_fields::Json;

// A length the file gives in inches, in mm.
double Inches(Fields& fields, const char* key, bool mayBeZero = false) {
  // Sizes must be positive, while tolerances and clearances pass mayBeZero so a zero is accepted.
  return MillimetresOfInches(mayBeZero ? fields.NonNegative(key) : fields.Positive(key));
}

// A table of bands of nominal shell diameters (whole inches, each band's ends ascending, the bands
// ascending without overlapping), each band's own values read by `readValues`.
template <typename Table, typename ReadValues>
Table ReadShellBands(Fields& fields, ReadValues readValues) {
  Table table;
  table.source = fields.Text("source");
  const Json& bands = fields.Array("bands");
  // The array's path is kept so that each band's faults name its place through Item(path, i).
  const std::string path = fields.Path("bands");
  for (size_t i = 0; i < bands.size(); ++i) {
    Fields band(bands[i], Item(path, i));
    typename Table::Band b;
    b.shellFrom = band.Count("shellFromIn");
    b.shellTo = band.Count("shellToIn");
    // The band's own values are read before the order checks, so a fault in them is reported
    // first.
    readValues(band, b);
    // Equal ends are allowed, which makes a band of one whole inch.
    if (b.shellTo < b.shellFrom) throw Fault(band.Path("shellToIn"), FormatText(data_texts::kShouldNotBeBelow, {"shellFromIn"}));
    // Each band must start above the previous band's end: after 6–15 the next may start at 16 but
    // not at 15. Gaps are accepted, for example 6–15 followed by 17–20, and a nominal 16 then
    // finds no band in the look-ups.
    if (!table.bands.empty() && b.shellFrom <= table.bands.back().shellTo) {
      throw Fault(band.Path("shellFromIn"), data_texts::kOverlapsPrevious);
    }
    band.Finish();
    table.bands.push_back(b);
  }
  fields.Finish();
  return table;
}

TieRodsByShellTable ReadTieRods(Fields fields) {
  return ReadShellBands<TieRodsByShellTable>(fields, [](Fields& band, TieRodsByShellTable::Band& b) {
    b.diameter = Inches(band, "diameterIn");
    b.count = band.Count("count");
  });
}

StandardFitTubeHoles ReadTubeHoles(Fields fields) {
  StandardFitTubeHoles table;
  table.source = fields.Text("source");
  const Json& rows = fields.Array("standardFit");
  const std::string path = fields.Path("standardFit");
  std::vector<double> sizes;
  for (size_t i = 0; i < rows.size(); ++i) {
    Fields item(rows[i], Item(path, i));
    TubeHoleTable::Row row;
    row.d0 = Inches(item, "odIn");
    row.diameter = Inches(item, "diameterIn");
    row.upper = Inches(item, "overIn", true);
    row.lower = Inches(item, "underIn", true);
    // The smallest hole, diameter less its under-tolerance, must exceed the tube: for d0 25.4, a
    // 25.65 hole with 0.1 under gives 25.55, which passes. The negated form also rejects NaN.
    if (!(row.diameter - row.lower > row.d0)) {
      throw Fault(item.Path("diameterIn"), FormatText(data_texts::kShouldExceedBy, {"odIn", "underIn"}));
    }
    item.Finish();
    sizes.push_back(row.d0);
    table.rows.push_back(row);
  }
  // Order is checked on the collected diameters only after every row is read, so a row's own fault
  // is reported before an ordering fault.
  data_fields::RequireAscending(sizes, path);
  fields.Finish();
  return table;
}

BaffleHoleRule ReadBaffleHoles(Fields fields) {
  BaffleHoleRule rule;
  rule.source = fields.Text("source");
  rule.spanAtMost = Inches(fields, "spanAtMostIn");
  rule.clearanceWithin = Inches(fields, "clearanceWithinIn", true);
  rule.clearanceBeyond = Inches(fields, "clearanceBeyondIn", true);
  rule.largerTubesAbove = Inches(fields, "largerTubesAboveIn");
  rule.upper = Inches(fields, "overIn", true);
  rule.lower = Inches(fields, "underIn", true);
  rule.tieRodSource = fields.Text("tieRodSource");
  // Unlike the other lengths of this rule, this one is read as given, without the inch conversion.
  rule.tieRodClearance = fields.NonNegative("tieRodClearance");
  fields.Finish();
  return rule;
}

BaffleClearanceByShellTable ReadBaffleClearance(Fields fields) {
  return ReadShellBands<BaffleClearanceByShellTable>(
      fields, [](Fields& band, BaffleClearanceByShellTable::Band& b) { b.clearance = Inches(band, "clearanceIn"); });
}

PassLaneRule ReadPassLanes(Fields fields) {
  PassLaneRule rule;
  rule.source = fields.Text("source");
  // This is read without conversion and may be zero, in which case PassLaneWidth equals the pitch
  // itself.
  rule.overPitch = fields.NonNegative("overPitch");
  fields.Finish();
  return rule;
}

// Fields is taken by reference and the parent is not finished here; ReadBundleClearances finishes
// it after all five curves are read.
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
  // BundleClearance's look-up walks the points assuming ascending Ds, which this check holds to.
  data_fields::RequireAscending(diameters, path);
  return curve;
}

BundleClearanceTable ReadBundleClearances(Fields fields) {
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
  // With Rows::MayBeNone both the minimum-pitch and U-bend tables may come with no rows.
  data.minimumPitch = data_fields::ReadMinimumPitch(top.Object("minimumPitch"), Rows::MayBeNone);
  data.mechanicalCleaning = data_fields::ReadMechanicalCleaning(top.Object("mechanicalCleaningLigament"));
  data.tieRods = ReadTieRods(top.Object("tieRods"));
  data.passLanes = ReadPassLanes(top.Object("passLanes"));
  data.uBend = data_fields::ReadUBend(top.Object("uBend"), Rows::MayBeNone);
  data.impingement = data_fields::ReadImpingement(top.Object("impingement"));
  data.bundleClearance = ReadBundleClearances(top.Object("bundleClearance"));
  data.tubeHoles = ReadTubeHoles(top.Object("tubeHoles"));
  data.tieRodHoles = data_fields::ReadTieRodHoles(top.Object("tieRodHoles"));
  data.baffleHoles = ReadBaffleHoles(top.Object("baffleHoles"));
  data.baffleClearance = ReadBaffleClearance(top.Object("baffleClearance"));
  return data;
}

}  // namespace

Tema ReadTema(std::string_view text, const std::string& name) {
  Tema values;
  // Every table reader runs inside this callback, so any Fault they throw arises within
  // ReadDataText's call, which is given the file's name, format and version.
  data_fields::ReadDataText(text, FormatText(messages::kTemaDataFault, {name}), kTemaFormat, kTemaVersion,
                            [&](Fields& top) { values = ReadTemaTables(top); });
  return values;
}

}  // namespace ruvo::standards
