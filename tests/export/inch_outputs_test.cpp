// Lengths in inches: the inputs typed in inches lay out the tubes of their exact millimetres, and every
// output of ruvo-cli (JSON, drilling lists, bend schedule, release sheet, pictures) writes inches.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "document/design_file.h"
#include "export/bend_schedule.h"
#include "export/drilling_list.h"
#include "export/release_sheet.h"
#include "support/cli_runner.h"
#include "support/layout_fixture.h"
#include "support/scratch_folder.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::RunCli;
using test::ScratchFolder;

// Each inch value times 25.4 gives its millimetre value exactly: 0.75 → 19.05, 0.9375 → 23.8125,
// 23.25 → 590.55, so both lists describe one request.
const std::vector<std::string> kIssueInches = {"--units", "in", "--d0", "0.75", "--Pt", "0.9375", "--Ds", "23.25"};
const std::vector<std::string> kIssueMillimetres = {"--d0", "19.05", "--Pt", "23.8125", "--Ds", "590.55"};

// Takes the base arguments by value and appends to that copy, so the shared lists such as
// kIssueInches stay unchanged for the next test.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Reads the whole file in binary, so CR LF endings reach the caller unchanged.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on LF and drops one trailing CR, so CR LF files give clean cells; cells split on every
// comma with no quoting, and std::getline drops a trailing empty cell, so "a,b," gives two cells.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Parses the arguments as ruvo-cli would, lays out the tubes and builds the tube sheet with no
// edits, for tests that call the formatters directly.
BuiltLayout BuiltOf(const std::vector<std::string>& args) {
  const cli::CliOptions options = cli::ParseCommandLine(args);
  return UneditedTubeSheet(LayoutTubes(cli::ReadLayoutRequest(options, '.')));
}

// The issue's example: the request read from inches is the request of the millimetres, to the bit, so
// the layout is the same one; and the drilling list in inches holds the same holes.
TEST(InchOutputs, TheIssuesExampleLaysOutTheTubesOfItsMillimetres) {
  // The two requests are compared with exact equality, field by field, not within a tolerance.
  const LayoutRequest inches = cli::ReadLayoutRequest(cli::ParseCommandLine(kIssueInches), '.');
  const LayoutRequest millimetres = cli::ReadLayoutRequest(cli::ParseCommandLine(kIssueMillimetres), '.');
  EXPECT_TRUE(inches == millimetres);
  EXPECT_EQ(inches.d0, 19.05);
  EXPECT_EQ(inches.Pt, 23.8125);
  EXPECT_EQ(inches.Ds, 590.55);

  ScratchFolder folder;
  std::vector<std::string> inchOutputs = {"--json", "--csv", folder / "in.csv"};
  std::vector<std::string> mmOutputs = {"--json", "--csv", folder / "mm.csv"};
  // The PDF and the SVG, where the build has pictures (the sanitizer build has no Qt).
  if (RUVO_HAS_PICTURES) {
    // Only the inch run writes a PDF; the millimetre run needs just its SVG for the legend
    // comparison below.
    inchOutputs.insert(inchOutputs.end(), {"--pdf", folder / "in.pdf", "--svg", folder / "in.svg"});
    mmOutputs.insert(mmOutputs.end(), {"--svg", folder / "mm.svg"});
  }
  const CliRun inchRun = RunCli(With(kIssueInches, inchOutputs));
  const CliRun mmRun = RunCli(With(kIssueMillimetres, mmOutputs));
  ASSERT_EQ(inchRun.status, 0) << inchRun.err;
  ASSERT_EQ(mmRun.status, 0) << mmRun.err;
  // rfind with position 0 tests for a prefix: the inch JSON must open with "units", then the count
  // of 463 tubes.
  EXPECT_EQ(inchRun.out.rfind("{\n  \"units\": \"in\",\n  \"tubeCount\": 463,", 0), 0u) << inchRun.out;
  EXPECT_NE(mmRun.out.find("\"tubeCount\": 463,"), std::string::npos);
  EXPECT_EQ(mmRun.out.find("\"units\""), std::string::npos);
  if (RUVO_HAS_PICTURES) {
    EXPECT_GT(FileText(folder / "in.pdf").size(), 1000u);
    // The legend's limit circle, 555.55 mm: the window's whole millimetres, or inches.
    EXPECT_NE(FileText(folder / "in.svg").find("限定园直径:21.872 "), std::string::npos);
    EXPECT_NE(FileText(folder / "mm.svg").find("限定园直径:556<"), std::string::npos);
  }

  const auto inchRows = CsvRows(FileText(folder / "in.csv"));
  const auto mmRows = CsvRows(FileText(folder / "mm.csv"));
  // Equal row counts plus equal row and column on each row mean both lists hold the same holes in
  // the same order; row 0 is the header.
  ASSERT_EQ(inchRows.size(), mmRows.size());
  EXPECT_EQ(inchRows[0][1], "x_c_in");
  EXPECT_EQ(mmRows[0][1], "x_c");
  // The tolerance adds the two half-steps: 0.00005 in × 25.4 = 0.00127 mm, plus half of 0.001 mm.
  for (size_t i = 1; i < inchRows.size(); ++i) {
    for (const size_t column : {1u, 2u}) {
      // 0.0001 in rounding against 0.001 mm rounding.
      EXPECT_NEAR(std::stod(inchRows[i][column]) * 25.4, std::stod(mmRows[i][column]), 0.00127 + 0.0005) << i;
    }
    EXPECT_EQ(inchRows[i][3], mmRows[i][3]);  // row
    EXPECT_EQ(inchRows[i][4], mmRows[i][4]);  // column
  }
}

// The JSON's lengths in inches: typed values come back as typed.
TEST(InchOutputs, JsonLengthsInInches) {
  const CliRun run = RunCli(With(kIssueInches, {"--json", "--ss", "0.5", "--bs", "0.25", "--tube-length", "240"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // The tie rod's diameter is never typed; 0.47244094488189 is 12 mm / 25.4, so a computed length
  // is converted as well.
  for (const char* text : {"\"ss\": 0.5,", "\"bs\": 0.25,", "\"tubeLength\": 240,", "\"tieRodDiameter\": 0.47244094488189,"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

TEST(InchOutputs, DrillingListsInInches) {
  const BuiltLayout built = BuiltOf(With(kIssueInches, {"--tie-rods", "4"}));
  DrillingListOptions options;
  options.origin = DrillingOrigin::UpperLeft;
  const std::string list = FormatDrillingList(built, options, LengthUnit::Inch);
  // Cutting at '\n' keeps the CR of the CR LF ending, hence the '\r' in the expected header.
  EXPECT_EQ(list.substr(0, list.find('\n')), "no,x_ul_in,y_ul_down_in,row,col,pass,kind,diameter_in,tolerance\r");
  const std::string mm = FormatDrillingList(built, options);
  EXPECT_EQ(mm.substr(0, mm.find('\n')), "no,x_ul,y_ul_down,row,col,pass,kind,diameter,tolerance\r");
  // A row: four decimals, and a 25 mm hole of GB 151 (25.25 +0.15/0) written in inches.
  const BuiltLayout standard = BuiltOf({});
  ASSERT_TRUE(standard.tubeHole.has_value());
  // 25.25 / 25.4 = 0.99409… rounds to 0.9941, and 0.15 / 25.4 = 0.00590… rounds to 0.0059.
  const auto rows = CsvRows(FormatDrillingList(standard, {}, LengthUnit::Inch));
  EXPECT_EQ(rows[1][7], "0.9941");   // 25.25 mm
  EXPECT_EQ(rows[1][8], "+0.0059/0");  // +0.15 mm
  // The length from the decimal point to the end is 5: the point and four decimals.
  EXPECT_EQ(rows[1][1].size() - rows[1][1].find('.'), 5u) << rows[1][1];
}

TEST(InchOutputs, BendScheduleInInches) {
  const BuiltLayout built =
      BuiltOf(With(kIssueInches, {"--u-tube", "--pass", "2", "--bend-radius", "1.5", "--tube-length", "240"}));
  const auto rows = CsvRows(FormatBendSchedule(built, LengthUnit::Inch));
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"bend", "radius_in", "utubes", "developed_length_in", "total_length_in"}));
  // 1.5 in typed as --bend-radius comes back with three decimals.
  EXPECT_EQ(rows[1][1], "1.500");
  EXPECT_EQ(CsvRows(FormatBendSchedule(built))[0][1], "radius_mm");
}

TEST(InchOutputs, ReleaseSheetTextsInInches) {
  const BuiltLayout built = BuiltOf(kIssueInches);
  ReleaseSheetOptions options;
  options.unit = LengthUnit::Inch;
  std::string inches;
  for (const PaperText& text : ComposeReleaseSheet(built, options).texts) inches += text.text + "|";
  // Joining texts with '|' lets a pattern framed by bars match only a whole text; "0.75 in" has no
  // bars, so it may sit inside a longer text.
  for (const char* text : {"|23.25 in|", "0.75 in", "|0.9375 in|", "|尺寸 in，管数 根|", "|Ø23.25|", "|0.9375|"}) {
    EXPECT_NE(inches.find(text), std::string::npos) << text << "\n" << inches;
  }
  std::string mm;
  for (const PaperText& text : ComposeReleaseSheet(built).texts) mm += text.text + "|";
  EXPECT_NE(mm.find("|590.55 mm|"), std::string::npos) << mm;
  EXPECT_NE(mm.find("|尺寸 mm，管数 根|"), std::string::npos);
  // No text of the millimetre sheet may carry an inch suffix.
  EXPECT_EQ(mm.find(" in"), std::string::npos);
}

// --tube and --bwg: the size is d0 in the unit of the command line, the gauge's wall in the JSON.
TEST(InchOutputs, InchTubesAndGauges) {
  const CliRun inches = RunCli({"--units", "in", "--tube", "3/4", "--bwg", "16", "--Pt", "0.9375", "--Ds", "23.25", "--json"});
  ASSERT_EQ(inches.status, 0) << inches.err;
  // The inside diameter is the outside less two walls: 0.75 − 2 × 0.065 = 0.62.
  EXPECT_NE(inches.out.find("\"tube\": {\"size\": \"3/4\", \"od\": 0.75, \"bwg\": 16, \"wall\": 0.065, \"id\": 0.62},"),
            std::string::npos)
      << inches.out;
  EXPECT_NE(inches.out.find("\"tubeCount\": 463,"), std::string::npos);
  // Without --units the size becomes millimetres (1.25 × 25.4 = 31.75); with --units in it stays
  // inches; 5/8 × 25.4 = 15.875 is written with the chosen separator.
  EXPECT_EQ(cli::ParseCommandLine({"--tube", "1-1/4"}).inputs.d0, "31.75");
  EXPECT_EQ(cli::ParseCommandLine({"--units", "in", "--tube", "1 1/2"}).inputs.d0, "1.5");
  EXPECT_EQ(cli::ParseCommandLine({"--tube", "5/8", "--decimal-separator", ","}).inputs.d0, "15,875");

  const struct {
    std::vector<std::string> args;
    const char* message;
  } refused[] = {
      {{"--bwg", "16"}, "ruvo-cli: --bwg needs --tube\n"},
      {{"--tube", "7/8"}, "ruvo-cli: invalid value for --tube: '7/8' (expected one of 5/8, 3/4, 1, 1 1/4, 1 1/2 in)\n"},
      {{"--tube", "3/4", "--d0", "19"}, "ruvo-cli: --tube and --d0 both give the tube's outside diameter: give one\n"},
      {{"--tube", "3/4", "--bwg", "30"}, "ruvo-cli: invalid value for --bwg: '30' (no such gauge in the table)\n"},
      {{"--units", "cm"}, "ruvo-cli: invalid value for --units: 'cm' (expected mm or in)\n"},
  };
  // Each refusal exits with status 2, and only the first line of stderr is compared, so any usage
  // text after it is ignored.
  for (const auto& c : refused) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message);
  }
}

// Length options other than the boxes are read in the unit too, wherever --units stands.
TEST(InchOutputs, LengthOptionsReadInTheUnit) {
  // --units comes last, yet every earlier length is read in inches.
  const cli::CliOptions options = cli::ParseCommandLine(
      {"--baffle-spacing", "20", "--step", "a.step", "--sheet-thickness", "2", "--impingement", "4,bottom",
       "--nozzle-od", "4.5", "--units", "in"});
  // 20 × 25.4 = 508, 2 × 25.4 = 50.8, 4 × 25.4 = 101.6, 4.5 × 25.4 = 114.3.
  EXPECT_EQ(options.tubeSheet.components.baffles->spacing, 508);
  EXPECT_EQ(options.solid.thickness, 50.8);
  EXPECT_EQ(options.tubeSheet.components.impingement->nozzle, 101.6);
  EXPECT_EQ(options.tubeSheet.components.impingement->side, NozzleSide::Bottom);
  EXPECT_EQ(options.tubeSheet.components.impingement->outsideDiameter, 114.3);
}

// A design in inches says so (version 4); one in mm keeps the bytes and version an older program wrote.
TEST(InchOutputs, TheDesignFileKeepsItsUnit) {
  Design design;
  design.inputs.Ds = "23.25";
  design.units = LengthUnit::Inch;
  const std::string text = DesignText(design);
  EXPECT_NE(text.find("\"version\": 4,"), std::string::npos);
  EXPECT_NE(text.find("\"units\": \"in\""), std::string::npos);
  // The inch design must survive a write and read unchanged, unit included.
  EXPECT_TRUE(DesignFromText(text) == design);
  // A default design is in millimetres, so it is written as version 3 with no units key, the form
  // an older program reads.
  const std::string mm = DesignText(Design{});
  EXPECT_NE(mm.find("\"version\": 3,"), std::string::npos);
  EXPECT_EQ(mm.find("units"), std::string::npos);
  EXPECT_TRUE(DesignFromText(mm) == Design{});

  ScratchFolder folder;
  const CliRun saved = RunCli(With(kIssueInches, {"--save-design", folder / "a.ruvo"}));
  ASSERT_EQ(saved.status, 0) << saved.err;
  // The saved design alone restores inches: no --units is given, and the JSON still opens with
  // "units": "in".
  const CliRun reread = RunCli({"--design", folder / "a.ruvo", "--json"});
  EXPECT_EQ(reread.out.rfind("{\n  \"units\": \"in\",\n  \"tubeCount\": 463,", 0), 0u) << reread.out << reread.err;
  // An explicit --units that contradicts the design file is refused with status 2 and not silently
  // applied.
  const CliRun other = RunCli({"--design", folder / "a.ruvo", "--units", "mm"});
  EXPECT_EQ(other.status, 2);
  EXPECT_NE(other.err.find("--units mm differs from the design file's unit (in)"), std::string::npos) << other.err;
}

}  // namespace
}  // namespace ruvo
