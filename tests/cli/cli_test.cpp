// ruvo-cli's contract: options, messages, exit status, JSON and trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::RunCli;

// Each key is searched from where the previous one was found, so a key out of order fails to be
// found.
TEST(Cli, JsonSummaryHasEveryKeyInOrder) {
  const CliRun run = RunCli({"--json", "--decimal-separator", "."});
  ASSERT_EQ(run.status, 0) << run.err;
  const char* keys[] = {"tubeCount", "centreRowCount", "bandCount", "innerBandCount", "passes", "ss", "bs",
                        "limitRadius", "effectiveLimitRadius", "scale", "legend", "bandLabels", "passTubes",
                        "passDeviation", "partitionOffset", "holeKinds", "dummyTubes", "tieRodDiameter", "checks"};
  size_t at = 0;
  for (const char* key : keys) {
    const size_t found = run.out.find("\"" + std::string(key) + "\"", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  EXPECT_NE(run.out.find("\"tubeCount\": 475,"), std::string::npos);
  EXPECT_NE(run.out.find("\"ss\": 22.5,"), std::string::npos);
  EXPECT_NE(run.out.find("\"legend\": [\"限定园直径:755\", \"布管方式:正三角形,居中\", \"管程数:1\", \"布管数:475\", "),
            std::string::npos);
}

// The added inputs add their keys only when given, so the summary of the window's inputs stays whole.
TEST(Cli, TubeLengthAndShiftedColumnsInTheSummary) {
  // Without --tube-length and --shift-columns, neither key appears.
  const CliRun plain = RunCli({"--json"});
  EXPECT_EQ(plain.out.find("\"area\""), std::string::npos);
  EXPECT_EQ(plain.out.find("shiftedColumns"), std::string::npos);
  const CliRun area = RunCli({"--tube-length", "6000", "--json"});
  ASSERT_EQ(area.status, 0) << area.err;
  // π · 0.025 m · 6 m · 475 tubes
  EXPECT_NE(area.out.find("\"partitionOffset\": 0,\n  \"tubeLength\": 6000,\n  \"area\": 223.83847656827277,\n"
                          "  \"passArea\": [223.83847656827277],\n  \"holeKinds\""),
            std::string::npos)
      << area.out;
  const CliRun shifted = RunCli({"--shift-columns", "--pass", "2", "--json"});
  EXPECT_NE(shifted.out.find("\"shiftedColumns\": true,\n  \"holeKinds\""), std::string::npos) << shifted.out;
  // With 6 passes, asking for shifted columns reports false, and the tube count stays the 434 of
  // the plain 6-pass layout below.
  const CliRun plate = RunCli({"--shift-columns", "--pass", "6", "--json"});
  EXPECT_NE(plate.out.find("\"tubeCount\": 434,"), std::string::npos);
  EXPECT_NE(plate.out.find("\"shiftedColumns\": false,\n  \"holeKinds\""), std::string::npos) << plate.out;
  // A negative length is a rejected input: exit 2 and a message.
  const CliRun negative = RunCli({"--tube-length", "-1"});
  EXPECT_EQ(negative.status, 2);
  EXPECT_EQ(negative.err, "管长不能为负.\n");
}

TEST(Cli, WorkedArrangements) {
  const CliRun six = RunCli({"--pass", "6", "--json"});
  EXPECT_NE(six.out.find("\"tubeCount\": 434,"), std::string::npos);
  EXPECT_NE(six.out.find("\"bandCount\": 150,"), std::string::npos);
  const CliRun eightTwo = RunCli({"--pass=8-2", "--json"});
  EXPECT_NE(eightTwo.out.find("\"tubeCount\": 418,"), std::string::npos);
  EXPECT_NE(eightTwo.out.find("\"bandCount\": 346,"), std::string::npos);
  EXPECT_NE(eightTwo.out.find("\"innerBandCount\": 110,"), std::string::npos);
}

TEST(Cli, TubesPerPass) {
  const CliRun six = RunCli({"--pass", "6", "--json"});
  // The six passes sum to 434, the tube count of the 6-pass layout.
  EXPECT_NE(six.out.find("\"passTubes\": [71, 71, 75, 75, 71, 71],\n"), std::string::npos) << six.out;
  const CliRun twelve = RunCli({"--pass", "12", "--Ds", "1200", "--d0", "19", "--Pt", "25", "--rotated",
                                "--offset", "-0.08", "--json"});
  EXPECT_NE(twelve.out.find("\"passTubes\": [155, 88, 155, 146, 127, 146, "), std::string::npos) << twelve.out;
  EXPECT_NE(twelve.out.find("\"partitionOffset\": -0.08,\n"), std::string::npos) << twelve.out;
  // In text output the chosen comma separator also shapes the percentage.
  const CliRun text = RunCli({"--pass", "6", "--decimal-separator", ","});
  EXPECT_NE(text.out.find("各管程管数:71 / 71 / 75 / 75 / 71 / 71 (偏差 3,7%)\n"), std::string::npos) << text.out;
}

TEST(Cli, RejectedInputsExitTwoWithTheirMessage) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--Ds", "abc"}, "'abc' is not a valid floating point value.\n"},
      {{"--Ds", ""}, "'' is not a valid floating point value.\n"},
      {{"--Ds", "4200.5", "--Pt", "x"}, "壳内径不能超过 4200 mm\n"},  // refused before Pt is read
      {{"--Pt", "x", "--d0", "y"}, "'x' is not a valid floating point value.\n"},
      {{"--pass", "abc"}, "'abc' is not a valid integer value.\n"},
      {{"--Ds", "-5"}, "壳径、管外径和管心距必须大于 0.\n"},  // a value may begin with '-'
      {{"--ss", "12,5"}, "'12,5' is not a valid floating point value.\n"},
      {{"--offset", "x"}, "'x' is not a valid floating point value.\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(Cli, UsageErrorsPrintTheUsage) {
  // Unknown options, a missing value, a flag given a value, a bad choice and a stray argument all
  // print the usage.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--Ds"}, {"--surface", "10"}, {"--json=1"}, {"--head", "wooden"}, {"stray"},
           {"--version=1"}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find("usage: ruvo-cli"), std::string::npos) << args[0];
  }
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--trace FILE"), std::string::npos);
}

// The usage written from the table of options, byte for byte; the README shows it. After a reviewed
// change: ruvo-cli --help > tests/cli/usage.txt
TEST(Cli, UsageIsTheGolden) {
  // The path comes from a build-time macro. Binary mode keeps line endings as stored, so the match
  // is byte for byte.
  std::ifstream golden(RUVO_USAGE_GOLDEN, std::ios::binary);
  ASSERT_TRUE(golden) << RUVO_USAGE_GOLDEN;
  const std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
  EXPECT_EQ(RunCli({"--help"}).out, expected);
}

// The version of project() in CMakeLists.txt, one line, and no layout: the legend is not printed.
TEST(Cli, VersionIsOneLineWithTheProjectVersion) {
  // The invalid --pass is never read: --version answers first and exits 0.
  const CliRun run = RunCli({"--version", "--pass", "abc"});
  EXPECT_EQ(run.status, 0);
  const std::string head = std::string("ruvo-cli ") + RUVO_PROJECT_VERSION;
  // The version may carry a commit suffix after the project version.
  EXPECT_TRUE(run.out == head + "\n" || run.out.rfind(head + " (commit ", 0) == 0) << run.out;
  // The only newline is the final one.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
  EXPECT_TRUE(run.err.empty());
}

TEST(Cli, InputsAsTypedWithTheirSeparator) {
  // Surrounding spaces in a number are accepted.
  EXPECT_EQ(RunCli({"--Ds", " 800 ", "--json"}).status, 0);
  const CliRun comma = RunCli({"--decimal-separator", ",", "--ss", "22,5", "--json"});
  ASSERT_EQ(comma.status, 0) << comma.err;
  EXPECT_NE(comma.out.find("\"tubeCount\": 475,"), std::string::npos);
  const CliRun fixed = RunCli({"--head", "fixed", "--json"});
  EXPECT_NE(fixed.out.find("\"ss\": 6.25,"), std::string::npos);
  // A "[默认]" text padded with spaces, or an empty text, falls back to the default, 9.5 mm for bs.
  const CliRun standard = RunCli({"--ss", "  [默认] ", "--bs", "", "--json"});
  EXPECT_NE(standard.out.find("\"bs\": 9.5,"), std::string::npos);
}

TEST(Cli, TraceWritesEveryCall) {
  const test::ScratchFolder scratch;
  const std::string path = scratch / "trace.txt";
  const CliRun run = RunCli({"--trace", path});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // 5 set-up lines, one per tube for the 475 tubes, then 26 lines of decorations and legend.
  ASSERT_EQ(lines.size(), 5u + 475 + 26);  // set-up, tubes, decorations and legend
  EXPECT_EQ(lines.front(), "refresh");
  // The seventh line after the tubes.
  EXPECT_EQ(lines[5 + 475 + 6], "move_to 370 29");
  EXPECT_EQ(lines.back().rfind("text_out 50 673 中心排管数:", 0), 0u);
}

}  // namespace
}  // namespace ruvo

namespace ruvo {
namespace {

// An option that shapes only an output not asked for is refused, as --bends without --u-tube: a
// silently ignored option hides a slip of the keyboard.
TEST(Cli, AnOptionWithoutTheOutputItShapesIsRefused) {
  // Each option is given without the output it shapes. The message names every output that would
  // accept it.
  const struct {
    std::vector<std::string> args;
    std::string needs;
  } cases[] = {
      {{"--dxf-sheet"}, "--dxf-sheet needs --dxf"},
      {{"--png-width", "800"}, "--png-width needs --png"},
      {{"--csv-origin", "lower-left", "--json"}, "--csv-origin needs --csv, --baffle-csv or --save-design"},
      {{"--csv-order=serpentine"}, "--csv-order needs --csv, --baffle-csv, --pdf, --dxf, --hole or --save-design"},
      {{"--pdf-scale", "5"}, "--pdf-scale needs --pdf or --dxf-sheet"},
      {{"--paper", "A3"}, "--paper needs --pdf or --dxf-sheet"},
  };
  // Refused options exit 2, the same status as other usage errors.
  for (const auto& c : cases) {
    const test::CliRun run = test::RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.needs;
    EXPECT_NE(run.err.find(c.needs), std::string::npos) << run.err;
  }
  // With what they shape they are taken; the numbering of --hole follows --csv-order.
  EXPECT_EQ(test::RunCli({"--csv-order", "serpentine", "--hole", "2=plugged", "--json"}).status, 0);
}

}  // namespace
}  // namespace ruvo
