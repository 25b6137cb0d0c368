// The data files' one path (size, syntax, format, version, faults named by file and key) and the
// GB 151 file's tables, with the readers of the tables that the TEMA file shares.
#include "standards/gb151_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

#include "base/messages.h"
#include "base/printable_text.h"
#include "base/strict_json.h"
#include "standards/data_fields.h"
#include "standards/data_texts.h"

namespace ruvo::standards {
namespace {

using data_fields::Fault;
using data_fields::Fields;
using data_fields::Rows;
using Json = data_fields::Json;
using data_fields::Item;
using data_fields::PositiveNumbers;
using data_fields::RequireAscending;
using data_fields::ReadImpingement;
using data_fields::ReadMechanicalCleaning;
using data_fields::ReadMinimumPitch;
using data_fields::ReadTieRodHoles;
using data_fields::ReadUBend;

// Deeper nesting than the tables have is refused while parsing, before it costs memory.
constexpr int kMaxDepth = 16;

// Reads the band table that picks a tie rod diameter from d0. Each band is checked on its own,
// then against the band before it, so bands must come in ascending order. A gap between one band's
// end and the next one's start passes; only an overlap is refused.
TieRodDiameterTable ReadTieRodDiameter(Fields fields) {
  TieRodDiameterTable table;
  table.source = fields.Text("source");
  const Json& bands = fields.Array("bands");
  const std::string path = fields.Path("bands");
  for (size_t i = 0; i < bands.size(); ++i) {
    Fields band(bands[i], Item(path, i));
    TieRodDiameterTable::Band b;
    b.d0From = band.Positive("d0From");
    b.fromIncluded = band.Flag("fromIncluded");
    b.d0To = band.Positive("d0To");
    b.toIncluded = band.Flag("toIncluded");
    b.diameter = band.Positive("diameter");
    // Written as a negation so that any comparison that is not plainly true is refused. Equal ends
    // are kept, as in a band of one point such as 16 to 16.
    if (!(b.d0From <= b.d0To)) throw Fault(band.Path("d0To"), FormatText(data_texts::kShouldNotBeBelow, {"d0From"}));
    // Bands follow each other without overlapping: a shared end belongs to one of them only.
    if (!table.bands.empty()) {
      const TieRodDiameterTable::Band& previous = table.bands.back();
      // Example: a previous band 10 to 14 with toIncluded, followed by a band from 14 with
      // fromIncluded, would both hold 14 and is refused. The same band with fromIncluded false is
      // kept, and a band starting at 13 is refused whatever its flags.
      if (b.d0From < previous.d0To || (b.d0From == previous.d0To && b.fromIncluded && previous.toIncluded)) {
        throw Fault(band.Path("d0From"), data_texts::kOverlapsPrevious);
      }
    }
    // Finish runs only after every key of the band has been taken, and the band is stored only
    // after it has passed.
    band.Finish();
    table.bands.push_back(b);
  }
  fields.Finish();
  return table;
}

// Reads a grid of tie rod counts: dnBelow gives the rows, and each byRodDiameter entry is a column
// that holds one count per dnBelow value, in the same order.
TieRodCountTable ReadTieRodCount(Fields fields) {
  TieRodCountTable table;
  table.source = fields.Text("source");
  table.atLeast = fields.Count("atLeast");
  table.dnBelow = PositiveNumbers(fields, "dnBelow");
  RequireAscending(table.dnBelow, fields.Path("dnBelow"));
  const Json& columns = fields.Array("byRodDiameter");
  const std::string path = fields.Path("byRodDiameter");
  std::vector<double> diameters;
  for (size_t i = 0; i < columns.size(); ++i) {
    Fields column(columns[i], Item(path, i));
    TieRodCountTable::Column c;
    c.diameter = column.Positive("diameter");
    const Json& counts = column.Array("counts");
    // With dnBelow of [400, 700], every column needs exactly two counts, the first of them for the
    // 400 row.
    if (counts.size() != table.dnBelow.size()) throw Fault(column.Path("counts"), FormatText(data_texts::kLengthShouldMatch, {"dnBelow"}));
    for (size_t k = 0; k < counts.size(); ++k) {
      // Each count is checked as a positive count, and a fault names it by its index inside
      // counts.
      c.counts.push_back(Fields::PositiveCount(counts[k], Item(column.Path("counts"), k)));
    }
    column.Finish();
    diameters.push_back(c.diameter);
    table.columns.push_back(std::move(c));
  }
  // The column diameters are collected as they are read and checked for order only once every
  // column has passed. A fault inside a column is therefore reported before an order fault, and
  // the order fault names the whole byRodDiameter array.
  RequireAscending(diameters, path);
  fields.Finish();
  return table;
}

// Reads the range of pitches between dummy tubes and its default, which must lie inside the range.
DummyTubeRule ReadDummyTubes(Fields fields) {
  DummyTubeRule rule;
  rule.source = fields.Text("source");
  rule.everyPitchesFrom = fields.Count("everyPitchesFrom");
  rule.everyPitchesTo = fields.Count("everyPitchesTo");
  rule.everyPitchesDefault = fields.Count("everyPitchesDefault");
  // The range is checked before the default, so the between message always refers to a range whose
  // ends are in order. With from 5 and to 7, a default of 6 is kept and a default of 8 is refused.
  if (rule.everyPitchesTo < rule.everyPitchesFrom) throw Fault(fields.Path("everyPitchesTo"), FormatText(data_texts::kShouldNotBeBelow, {"everyPitchesFrom"}));
  if (rule.everyPitchesDefault < rule.everyPitchesFrom || rule.everyPitchesDefault > rule.everyPitchesTo) {
    throw Fault(fields.Path("everyPitchesDefault"), FormatText(data_texts::kShouldBeBetween, {"everyPitchesFrom", "everyPitchesTo"}));
  }
  fields.Finish();
  return rule;
}

// Reads the sealing strip rule. outermostWithin is read only after the further-pair range is found
// in order, so a reversed range is reported first.
SealingStripRule ReadSealingStrips(Fields fields) {
  SealingStripRule rule;
  rule.source = fields.Text("source");
  rule.onePairBelowPitches = fields.Count("onePairBelowPitches");
  rule.furtherPairEveryPitchesFrom = fields.Count("furtherPairEveryPitchesFrom");
  rule.furtherPairEveryPitchesTo = fields.Count("furtherPairEveryPitchesTo");
  if (rule.furtherPairEveryPitchesTo < rule.furtherPairEveryPitchesFrom) {
    throw Fault(fields.Path("furtherPairEveryPitchesTo"), FormatText(data_texts::kShouldNotBeBelow, {"furtherPairEveryPitchesFrom"}));
  }
  rule.outermostWithin = fields.Positive("outermostWithin");
  fields.Finish();
  return rule;
}

// Reads two parallel lists: clearances[k] belongs to the dnBelow[k] row, so the two must have
// equal length, and dnBelow must ascend.
BaffleClearanceTable ReadBaffleClearance(Fields fields) {
  BaffleClearanceTable table;
  table.source = fields.Text("source");
  table.dnBelow = PositiveNumbers(fields, "dnBelow");
  RequireAscending(table.dnBelow, fields.Path("dnBelow"));
  table.clearances = PositiveNumbers(fields, "clearances");
  if (table.clearances.size() != table.dnBelow.size()) throw Fault(fields.Path("clearances"), FormatText(data_texts::kLengthShouldMatch, {"dnBelow"}));
  fields.Finish();
  return table;
}

// Takes the caller's Fields by reference because classI and classII are both keys of the same
// object, and the caller's Finish then sees both taken. Rows must ascend in d0, and a hole may not
// be smaller than its tube, while its upper and lower deviations may be zero.
std::vector<TubeHoleTable::Row> ReadTubeHoleRows(Fields& fields, const char* key) {
  std::vector<TubeHoleTable::Row> rows;
  const Json& items = fields.Array(key);
  const std::string path = fields.Path(key);
  std::vector<double> sizes;
  for (size_t i = 0; i < items.size(); ++i) {
    Fields item(items[i], Item(path, i));
    TubeHoleTable::Row row;
    row.d0 = item.Positive("d0");
    row.diameter = item.Positive("diameter");
    row.upper = item.NonNegative("upper");
    row.lower = item.NonNegative("lower");
    if (row.diameter < row.d0) throw Fault(item.Path("diameter"), FormatText(data_texts::kShouldNotBeBelow, {"d0"}));
    item.Finish();
    sizes.push_back(row.d0);
    rows.push_back(row);
  }
  // Order is checked per list, so classI and classII each ascend on their own.
  RequireAscending(sizes, path);
  return rows;
}

TubeHoleTable ReadTubeHoles(Fields fields) {
  TubeHoleTable table;
  table.source = fields.Text("source");
  table.classI = ReadTubeHoleRows(fields, "classI");
  table.classII = ReadTubeHoleRows(fields, "classII");
  fields.Finish();
  return table;
}

// Reads the baffle hole rule: every clearance and deviation may be zero, and only spanAtMost must
// be above 0.
BaffleHoleRule ReadBaffleHoles(Fields fields) {
  BaffleHoleRule rule;
  rule.source = fields.Text("source");
  rule.spanAtMost = fields.Positive("spanAtMost");
  rule.clearanceWithin = fields.NonNegative("clearanceWithin");
  rule.clearanceBeyond = fields.NonNegative("clearanceBeyond");
  rule.upper = fields.NonNegative("upper");
  rule.lower = fields.NonNegative("lower");
  rule.tieRodSource = fields.Text("tieRodSource");
  rule.tieRodClearance = fields.NonNegative("tieRodClearance");
  fields.Finish();
  return rule;
}

// Reads the partition groove rule: plateThicknesses[k] belongs to the dnBelow[k] row, so both
// lists must have equal length.
PartitionGrooveRule ReadPartitionGrooves(Fields fields) {
  PartitionGrooveRule rule;
  rule.source = fields.Text("source");
  rule.depth = fields.Positive("depth");
  rule.widthOverPlate = fields.NonNegative("widthOverPlate");
  rule.dnBelow = PositiveNumbers(fields, "dnBelow");
  RequireAscending(rule.dnBelow, fields.Path("dnBelow"));
  rule.plateThicknesses = PositiveNumbers(fields, "plateThicknesses");
  if (rule.plateThicknesses.size() != rule.dnBelow.size()) throw Fault(fields.Path("plateThicknesses"), FormatText(data_texts::kLengthShouldMatch, {"dnBelow"}));
  fields.Finish();
  return rule;
}

// Reads every GB 151 table in a fixed order, which is also the order in which faults are found,
// because the first faulty table stops the read. Each table comes from its own object at the top
// level, and both row tables are asked for with Rows::Required.
Gb151 ReadGb151Tables(Fields& top) {
  Gb151 data;
  data.minimumPitch = ReadMinimumPitch(top.Object("minimumPitch"), Rows::Required);
  data.mechanicalCleaning = ReadMechanicalCleaning(top.Object("mechanicalCleaningLigament"));
  data.tieRodDiameter = ReadTieRodDiameter(top.Object("tieRodDiameter"));
  data.tieRodCount = ReadTieRodCount(top.Object("tieRodCount"));
  data.dummyTubes = ReadDummyTubes(top.Object("dummyTubes"));
  data.sealingStrips = ReadSealingStrips(top.Object("sealingStrips"));
  data.uBend = ReadUBend(top.Object("uBend"), Rows::Required);
  data.impingement = ReadImpingement(top.Object("impingement"));
  data.baffleClearance = ReadBaffleClearance(top.Object("baffleClearance"));
  data.tubeHoles = ReadTubeHoles(top.Object("tubeHoles"));
  data.tieRodHoles = ReadTieRodHoles(top.Object("tieRodHoles"));
  data.baffleHoles = ReadBaffleHoles(top.Object("baffleHoles"));
  data.partitionGrooves = ReadPartitionGrooves(top.Object("partitionGrooves"));
  return data;
}

}  // namespace

namespace data_fields {

// Rows::Required takes the table through Array, and any other choice takes it through List. Per
// the header, the TEMA file may give a minimumPitch table with no rows.
MinimumPitchTable ReadMinimumPitch(Fields fields, Rows rowsAsked) {
  MinimumPitchTable table;
  table.source = fields.Text("source");
  const Json& rows = rowsAsked == Rows::Required ? fields.Array("table") : fields.List("table");
  const std::string path = fields.Path("table");
  std::vector<double> diameters;
  for (size_t i = 0; i < rows.size(); ++i) {
    Fields row(rows[i], Item(path, i));
    const double d0 = row.Positive("d0");
    const double pitch = row.Positive("pitch");
    // The pitch must exceed the tube diameter strictly: d0 19 with pitch 25 passes, while a pitch
    // of 19 is refused.
    if (!(pitch > d0)) throw Fault(row.Path("pitch"), data_texts::kPitchNotAboveDiameter);
    row.Finish();
    table.rows.push_back({d0, pitch});
    diameters.push_back(d0);
  }
  // Rows must ascend in d0, which is checked only after every row has been read, and the order
  // fault names the table array.
  RequireAscending(diameters, path);
  table.otherDiametersFactor = fields.Positive("otherDiametersFactor");
  // The factor must be above 1: 1.25 passes, while exactly 1 is refused.
  if (!(table.otherDiametersFactor > 1)) throw Fault(fields.Path("otherDiametersFactor"), data_texts::kShouldBeAboveOne);
  table.otherDiametersSource = fields.Text("otherDiametersSource");
  fields.Finish();
  return table;
}

// Reads the U bend rule; its table is taken according to Rows, as in ReadMinimumPitch.
UBendRule ReadUBend(Fields fields, Rows rowsAsked) {
  UBendRule rule;
  rule.source = fields.Text("source");
  rule.minimumRadiusFactor = fields.Positive("minimumRadiusFactor");
  const Json& rows = rowsAsked == Rows::Required ? fields.Array("table") : fields.List("table");
  const std::string path = fields.Path("table");
  std::vector<double> diameters;
  for (size_t i = 0; i < rows.size(); ++i) {
    Fields row(rows[i], Item(path, i));
    const double d0 = row.Positive("d0");
    const double radius = row.Positive("radius");
    // A bend tighter than the tube's own radius would fold the tube onto itself.
    if (!(radius > d0 / 2)) throw Fault(row.Path("radius"), data_texts::kBendBelowHalfDiameter);
    row.Finish();
    rule.rows.push_back({d0, radius});
    diameters.push_back(d0);
  }
  RequireAscending(diameters, path);
  rule.otherDiametersSource = fields.Text("otherDiametersSource");
  fields.Finish();
  return rule;
}

// Reads the impingement rule; no check relates its values to each other beyond each value's own
// type and range.
ImpingementRule ReadImpingement(Fields fields) {
  ImpingementRule rule;
  rule.source = fields.Text("source");
  rule.plateMarginOverNozzle = fields.Positive("plateMarginOverNozzle");
  rule.plateThicknessCarbonSteel = fields.Positive("plateThicknessCarbonSteel");
  rule.plateThicknessStainless = fields.Positive("plateThicknessStainless");
  rule.rodRowsSquarePitch = fields.Count("rodRowsSquarePitch");
  rule.rodRowsOtherPitch = fields.Count("rodRowsOtherPitch");
  rule.setBackFraction = fields.Positive("setBackFraction");
  rule.setBackSource = fields.Text("setBackSource");
  rule.neededSource = fields.Text("neededSource");
  rule.neededAboveRhoV2SinglePhase = fields.Positive("neededAboveRhoV2SinglePhase");
  rule.neededAboveRhoV2OtherLiquids = fields.Positive("neededAboveRhoV2OtherLiquids");
  fields.Finish();
  return rule;
}

TieRodHoleRule ReadTieRodHoles(Fields fields) {
  TieRodHoleRule rule;
  rule.source = fields.Text("source");
  rule.threadDepthFactor = fields.Positive("threadDepthFactor");
  fields.Finish();
  return rule;
}

// The file's key is minimum, and its value is stored as minimumLigament.
MechanicalCleaningRule ReadMechanicalCleaning(Fields fields) {
  MechanicalCleaningRule rule;
  rule.source = fields.Text("source");
  rule.minimumLigament = fields.Positive("minimum");
  fields.Finish();
  return rule;
}

// The one path every data file takes: a size limit, strict parsing, the format and version check,
// then readTables on the top object, and last a check of the top object itself. Every fault leaves
// as a StandardsDataError whose message starts with faultPrefix.
void ReadDataText(std::string_view text, const std::string& faultPrefix, const char* format, int version,
                  const std::function<void(Fields& top)>& readTables) {
  const std::string& prefix = faultPrefix;
  // The size is checked before parsing, so an oversized text is refused without being parsed at
  // all.
  if (text.size() > kMaxGb151FileBytes) throw StandardsDataError(prefix + data_texts::kTooLarge);
  Json document;
  try {
    // kMaxDepth bounds nesting while the text is parsed.
    document = ParseStrictJson(text, kMaxDepth);
  } catch (const JsonFormatError& e) {
    std::string message = prefix;
    // A fault with a line above 0 gets its line and column placed between the prefix and the
    // parser's words.
    if (e.line() > 0) message += FormatText(data_texts::kAtLineColumn, {std::to_string(e.line()), std::to_string(e.column())});
    throw StandardsDataError(message + e.what());
  }
  try {
    // The top object's path is empty, so keys read from it are named by their own names alone.
    Fields top(document, "");
    if (top.Text("format") != format) throw Fault("format", FormatText(data_texts::kShouldBeFormat, {format}));
    const Json& read = top.Get("version");
    // The version must be a whole number of at least 1: 1 passes, while 0, 1.5 and "1" are
    // refused.
    if (!read.is_number_integer() || read.get<long long>() < 1) throw Fault("version", data_texts::kShouldBePositiveInteger);
    // A file newer than this program is refused with both numbers named: version 2 against a
    // program version of 1 names 2 and 1.
    if (read.get<long long>() > version) {
      throw Fault("version", FormatText(data_texts::kNewerVersion, {read.dump(), std::to_string(version)}));
    }
    // about must be present and must be text, but its value is not kept.
    top.Text("about");
    readTables(top);
    // Finish on the top object runs after the tables, so a top-level key that no reader took is
    // found last.
    top.Finish();
  } catch (const Fault& fault) {
    // A fault with an empty path gets no "path: " part. Otherwise the path is passed through
    // PrintableText before it joins the message.
    throw StandardsDataError(prefix + (fault.path().empty() ? "" : PrintableText(fault.path()) + ": ") + fault.what());
  } catch (const Json::exception&) {
    // A value the checks above let through that the JSON library still cannot convert.
    throw StandardsDataError(prefix + data_texts::kUnreadableValue);
  }
}

}  // namespace data_fields

// Reads GB 151's tables through ReadDataText. name goes into the prefix that starts every fault
// message, and values is set only once every check has passed.
Gb151 ReadGb151(std::string_view text, const std::string& name) {
  Gb151 values;
  data_fields::ReadDataText(text, FormatText(messages::kGb151DataFault, {name}),
                            kGb151Format, kGb151Version, [&](Fields& top) { values = ReadGb151Tables(top); });
  return values;
}

}  // namespace ruvo::standards
