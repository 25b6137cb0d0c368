// ruvo-cli's tube-sheet options, end to end: the counts in --json, the rows of --csv, the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::RunCli;

// A scratch file name for one test.
std::string Scratch(const std::string& name) {
  // Joins gtest's temporary directory with a "ruvo-tube-sheet-" prefix and the given name. The
  // same name always gives the same path, so each test picks its own names and removes its files
  // when done.
  return (std::filesystem::path(::testing::TempDir()) / ("ruvo-tube-sheet-" + name)).string();
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the "\r" of each "\r\n" line end, which Rows, Entities and the script check
  // below all expect to find.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Only the four columns the tests look at, kept as the exact text written, so comparisons are on
// formatted strings such as "0.000".
struct Row {
  std::string x, y, pass, kind;
};

// The drilling list's rows after its header.
std::vector<Row> Rows(const std::string& csv) {
  // Fields 1, 2, 5 and 6 of the header below are x_c, y_c, pass and kind. A row whose field count
  // is not nine records a failure and is left out, so the returned count holds only well-formed
  // rows.
  std::vector<Row> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  // The header must match exactly, down to its trailing "\r", because getline splits only on "\n".
  EXPECT_EQ(line, "no,x_c,y_c,row,col,pass,kind,diameter,tolerance\r");
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    // Drops the line's last character, the "\r", before splitting on commas, so the kind field
    // compares clean.
    std::istringstream fields(line.substr(0, line.size() - 1));
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    if (f.size() != 9) {
      ADD_FAILURE() << line;
      continue;
    }
    rows.push_back({f[1], f[2], f[5], f[6]});
  }
  return rows;
}

std::string Negated(const std::string& number) {
  // A zero stays as written, so "0.000" is not turned into "-0.000", which would then fail to
  // match in a set. Otherwise the sign is flipped as text: "12.5" becomes "-12.5" and "-3.000"
  // becomes "3.000".
  if (number == "0" || number == "0.000") return number;
  return number[0] == '-' ? number.substr(1) : "-" + number;
}

// The rows' centres, and their images across the vertical axis.
std::set<std::pair<std::string, std::string>> Centres(const std::vector<Row>& rows, bool mirrored = false) {
  std::set<std::pair<std::string, std::string>> centres;
  // With mirrored set only x is negated. Centres(rows) == Centres(rows, true) therefore means the
  // holes map onto themselves across the vertical axis.
  for (const Row& r : rows) centres.insert({mirrored ? Negated(r.x) : r.x, r.y});
  return centres;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TubeSheetCli, TieRodsByTheStandard) {
  const std::string csv = Scratch("tie-rods.csv");
  const CliRun run = RunCli({"--tie-rods", "auto", "--csv", csv, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The checks search the JSON text for these exact fragments, so key order and spacing matter.
  // The last one checks the script's note text.
  EXPECT_TRUE(Has(run.out, "\"tubeCount\": 469,"));
  EXPECT_TRUE(Has(run.out, "\"holeKinds\": {\"tube\": 469, \"tie-rod\": 6, \"plugged\": 0, \"removed\": 0},"));
  EXPECT_TRUE(Has(run.out, "\"tieRodDiameter\": 16,\n"));
  EXPECT_TRUE(Has(run.out, "\"布管数:469\""));
  int rods = 0;
  // A bool adds 1 or 0, so this counts the rows whose kind is tie-rod.
  for (const Row& r : Rows(ReadFile(csv))) rods += r.kind == "tie-rod";
  EXPECT_EQ(rods, 6);
  std::filesystem::remove(csv);

  const CliRun large = RunCli({"--Ds", "1600", "--d0", "19", "--Pt", "25", "--tie-rods", "auto", "--json"});
  // The larger shell and finer tubes call for fourteen tie rods of 12 rather than six of 16.
  EXPECT_TRUE(Has(large.out, "\"tie-rod\": 14,")) << large.out;
  EXPECT_TRUE(Has(large.out, "\"tieRodDiameter\": 12,\n"));

  // The heat-transfer area counts the tubes that carry fluid: not the tie rods, not a plugged tube.
  const CliRun area = RunCli({"--tie-rods", "auto", "--hole", "1=plugged", "--tube-length", "6000", "--json"});
  ASSERT_EQ(area.status, 0) << area.err;
  EXPECT_TRUE(Has(area.out, "\"tubeCount\": 468,")) << area.out;
  const CliRun plain = RunCli({"--tube-length", "6000", "--json"});
  // Takes the number after the first "\"area\": ". std::stod stops at the following comma.
  const auto areaOf = [](const std::string& out) { return std::stod(out.substr(out.find("\"area\": ") + 8)); };
  // The plain run has 475 tubes. Taking away 6 tie rods and 1 plugged hole leaves 468, and the
  // area is expected to scale by exactly 468/475.
  EXPECT_NEAR(areaOf(area.out), areaOf(plain.out) * 468 / 475, 1e-9);
}

// The DXF's entities of one type on `layer`: their group codes and values, pair by pair.
std::vector<std::map<int, std::string>> Entities(const std::string& dxf, const std::string& type,
                                                 const std::string& layer) {
  // Returns one map per entity of the given type, keyed by group code, and keeps those whose layer
  // is the one asked for.
  std::vector<std::map<int, std::string>> found;
  std::istringstream lines(dxf);
  std::vector<std::pair<int, std::string>> pairs;
  // A DXF alternates group-code lines and value lines. Each value loses its trailing "\r", and a
  // trailing odd line is ignored.
  for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);) {
    pairs.push_back({std::stoi(code), value.substr(0, value.size() - 1)});
  }
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] != std::make_pair(0, type)) continue;
    std::map<int, std::string> entity;
    // An entity's pairs run until the next group code 0. A code that repeats keeps its last value.
    for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) entity[pairs[j].first] = pairs[j].second;
    // operator[] gives an empty layer to an entity without group code 8, so such an entity never
    // matches a named layer.
    if (entity[8] == layer) found.push_back(entity);
  }
  return found;
}

TEST(TubeSheetCli, TieRodsDummyTubesAndPlateOnTheirLayers) {
  const std::string dxf = Scratch("built.dxf");
  ASSERT_EQ(RunCli({"--tie-rods", "auto", "--dxf", dxf}).status, 0);
  std::string text = ReadFile(dxf);
  const auto rods = Entities(text, "CIRCLE", "TIE-RODS");
  ASSERT_EQ(rods.size(), 6u);
  std::set<std::pair<std::string, std::string>> centres, mirrored;
  // Each tapped hole drawn at its tap drill (Ø14 for M16) under the thread's arc (Ø16).
  EXPECT_EQ(Entities(text, "ARC", "TIE-RODS").size(), 6u);
  // Group code 40 is a radius. An arc radius of 8 is the M16 thread (Ø16), and a circle radius of
  // 7 is its tap drill (Ø14).
  for (const auto& arc : Entities(text, "ARC", "TIE-RODS")) EXPECT_EQ(arc.at(40), "8");
  for (const auto& rod : rods) {
    EXPECT_EQ(rod.at(40), "7");
    centres.insert({rod.at(10), rod.at(20)});
    // Negating both coordinates is a half-turn about the centre. Equal sets show the rods keep
    // that symmetry.
    mirrored.insert({Negated(rod.at(10)), Negated(rod.at(20))});
  }
  EXPECT_EQ(centres, mirrored);
  EXPECT_TRUE(Has(text, "\\U+62C9\\U+6746\\U+6570:6"));  // 拉杆数:6
  int holes = 0;
  // With one pass every drilled tube sits on TUBES-P1. 469 is 475 less the 6 tie rods.
  for (int pass = 1; pass <= 1; ++pass) holes += static_cast<int>(Entities(text, "CIRCLE", "TUBES-P1").size());
  EXPECT_EQ(holes, 469);

  // Under vertical cuts the cross-flow runs along the lane on the horizontal axis.
  ASSERT_EQ(RunCli({"--pass", "2", "--dummy-tubes", "auto", "--impingement", "200", "--hole", "3=plugged",
                    "--baffle-cut", "20,vertical", "--dxf", dxf}).status, 0);
  text = ReadFile(dxf);
  EXPECT_EQ(Entities(text, "CIRCLE", "DUMMY-TUBES").size(), 2u);
  EXPECT_EQ(Entities(text, "CIRCLE", "PLUGGED").size(), 1u);
  // The plate is drawn as four LINE entities, one for each side of its outline.
  EXPECT_EQ(Entities(text, "LINE", "IMPINGEMENT").size(), 4u);
  std::filesystem::remove(dxf);

  // An unedited drawing has none of these layers.
  ASSERT_EQ(RunCli({"--dxf", dxf}).status, 0);
  text = ReadFile(dxf);
  // Layer names are searched in the whole file, so they must be absent from the layer table too,
  // not merely unused.
  for (const char* layer : {"TIE-RODS", "PLUGGED", "DUMMY-TUBES", "IMPINGEMENT"}) EXPECT_FALSE(Has(text, layer));
  std::filesystem::remove(dxf);
}

TEST(TubeSheetCli, TargetTubesMirrorSymmetricAboutTheVerticalAxis) {
  const std::string csv = Scratch("target.csv");
  const CliRun run = RunCli({"--target-tubes", "450", "--csv", csv, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"tubeCount\": 450,"));
  EXPECT_TRUE(Has(run.out, "\"passTubes\": [450],"));
  const std::vector<Row> rows = Rows(ReadFile(csv));
  EXPECT_EQ(rows.size(), 450u);
  // The 450 holes that are left map onto themselves across the vertical axis.
  EXPECT_EQ(Centres(rows), Centres(rows, true));
  std::filesystem::remove(csv);

  const CliRun beyond = RunCli({"--target-tubes", "600", "--json"});
  // A target the layout cannot reach is not an error: the run exits 0 and warns on stderr that 475
  // tubes remain.
  EXPECT_EQ(beyond.status, 0);
  EXPECT_TRUE(Has(beyond.err, "the target of 600 tubes was not reached: 475 tubes remain")) << beyond.err;
}

TEST(TubeSheetCli, DummyTubesInTheLaneNotInTheDrillingList) {
  const std::string csv = Scratch("dummy.csv");
  const CliRun plain = RunCli({"--pass", "2", "--json"});
  const CliRun run = RunCli({"--pass", "2", "--dummy-tubes", "auto", "--baffle-cut", "20,vertical", "--csv", csv, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"dummyTubes\": 2,"));
  // Dummy tubes are not holes, so the tube count of 458 is the same with or without them.
  EXPECT_TRUE(Has(plain.out, "\"tubeCount\": 458,"));
  EXPECT_TRUE(Has(run.out, "\"tubeCount\": 458,"));
  const std::vector<Row> rows = Rows(ReadFile(csv));
  EXPECT_EQ(rows.size(), 458u);
  // Under vertical cuts the dummy tubes fill the lane on the horizontal axis, and none is drilled,
  // so no CSV row has y of "0.000".
  for (const Row& r : rows) EXPECT_NE(r.y, "0.000");
  std::filesystem::remove(csv);
}

TEST(TubeSheetCli, ImpingementPlateDrawnInTheScript) {
  const std::string scr = Scratch("plate.scr");
  const CliRun run = RunCli({"--impingement", "200", "--scr", scr, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The plate's zone removes 13 holes, leaving 475 − 13 = 462.
  EXPECT_TRUE(Has(run.out, "\"tubeCount\": 462,"));
  EXPECT_TRUE(Has(run.out, "\"removed\": 13}"));
  // Shifted by half the shell: the plate runs from x = 400 - 125 to 400 + 125.
  EXPECT_TRUE(Has(ReadFile(scr), "_Line 275,737.298334620742,0.00 525,737.298334620742,0.00 \r\n"));
  std::filesystem::remove(scr);
}

TEST(TubeSheetCli, HolesByNumber) {
  const std::string csv = Scratch("holes.csv");
  // Both "--hole value" and "--hole=value" forms are accepted.
  const CliRun run = RunCli({"--hole", "5=plugged", "--hole=7=removed", "--csv", csv, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<Row> rows = Rows(ReadFile(csv));
  // The removed hole 7 has no row, while the plugged hole 5 keeps its row. Hole numbers start at
  // 1, so hole 5 is rows[4], since hole 7 comes after it. The tube count is 475 − 2 = 473.
  EXPECT_EQ(rows.size(), 474u);
  int plugged = 0;
  for (const Row& r : rows) plugged += r.kind == "plugged";
  EXPECT_EQ(plugged, 1);
  EXPECT_EQ(rows[4].kind, "plugged");
  EXPECT_TRUE(Has(run.out, "\"tubeCount\": 473,"));
  EXPECT_TRUE(Has(run.out, "\"passTubes\": [473],"));
  std::filesystem::remove(csv);
}

TEST(TubeSheetCli, AnUneditedLayoutsScriptStaysAsItWas) {
  const std::string plain = Scratch("plain.scr");
  const std::string same = Scratch("same.scr");
  ASSERT_EQ(RunCli({"--pass", "4", "--scr", plain}).status, 0);
  // A target above the count changes nothing.
  ASSERT_EQ(RunCli({"--pass", "4", "--scr", same, "--target-tubes", "9999"}).status, 0);
  // The two scripts are compared byte for byte.
  EXPECT_EQ(ReadFile(plain), ReadFile(same));
  std::filesystem::remove(plain);
  std::filesystem::remove(same);
}

TEST(TubeSheetCli, MalformedValuesAreUsageErrors) {
  // Each value below fails to parse or validate. The run must exit 2 and name the option in the
  // message.
  const std::vector<std::vector<std::string>> cases = {
      {"--tie-rods", "0"},         {"--tie-rods", "many"},      {"--dummy-tubes", "3"},
      {"--dummy-tubes", "7"},      {"--impingement", "0"},      {"--impingement", "200,left"},
      {"--impingement", "nan"},    {"--target-tubes", "-1"},    {"--hole", "5"},
      {"--hole", "0=tube"},        {"--hole", "5=drilled"},     {"--hole", "=plugged"},
  };
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
    EXPECT_TRUE(Has(run.err, "invalid value for " + args[0])) << run.err;
  }
  // Hole numbers run to 475, so 476 parses but is refused with a message of its own.
  const CliRun beyond = RunCli({"--hole", "476=plugged"});
  EXPECT_EQ(beyond.status, 2);
  EXPECT_EQ(beyond.err, "没有编号为 476 的管孔.\n");
  // 760 is a valid number, but the plate cannot fit inside an 800 shell.
  const CliRun large = RunCli({"--impingement", "760"});
  EXPECT_EQ(large.status, 2);
  EXPECT_EQ(large.err, "防冲板放不下：接管内径对壳径太大.\n");
}

// The baffles and sealing strips go into a design file and come back: the same sheet, the same figures.
TEST(TubeSheetCli, BafflesAndSealingStripsRoundTripThroughADesignFile) {
  const std::string design = Scratch("baffles.ruvo");
  // The cut distance 250 is 25% of the 1000 shell.
  const std::vector<std::string> options = {"--Ds", "1000", "--d0", "19", "--Pt", "25", "--pass", "6", "--tube-length",
                                            "6000", "--baffle-cut", "25,vertical", "--baffle-spacing", "450",
                                            "--sealing-strips", "auto", "--tie-rods", "auto", "--dummy-tubes", "auto"};
  std::vector<std::string> saving = options;
  saving.insert(saving.end(), {"--save-design", design, "--json"});
  const CliRun saved = RunCli(saving);
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_NE(saved.out.find("\"baffles\": {\"cutPercent\": 25, \"orientation\": \"vertical\", \"cutDistance\": 250, "
                           "\"spacing\": 450, \"count\": 13, \"outerDiameter\": 994}"),
            std::string::npos)
      << saved.out;
  EXPECT_NE(saved.out.find("\"bundle\": {"), std::string::npos);
  const CliRun opened = RunCli({"--design", design, "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  // Opening the saved design alone must reproduce the same JSON, every figure included.
  EXPECT_EQ(opened.out, saved.out);
  std::filesystem::remove(design);
}

}  // namespace
}  // namespace ruvo
