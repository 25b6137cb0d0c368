// ruvo-cli best, size and table: their outputs against single layouts, JSON keys, exit statuses and
// usage errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::RunCli;

// Split uses getline, so a trailing separator adds no empty last part: "a\nb\n" gives {"a", "b"}.
// Consecutive separators give empty parts, and empty text gives an empty vector.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// TubeCountOf runs one layout, which must carry --json, and reads the number after the
// 13-character key "\"tubeCount\": ". stoi stops at the following comma. A nonzero status or a
// missing key returns -1, which no real count equals, so the caller's comparison fails rather than
// throwing.
int TubeCountOf(const std::vector<std::string>& args) {
  const CliRun run = RunCli(args);
  const size_t at = run.out.find("\"tubeCount\": ");
  if (run.status != 0 || at == std::string::npos) return -1;
  return std::stoi(run.out.substr(at + 13));
}

TEST(DesignCli, TableCellsAreTheLayoutsCounts) {
  // Shells from 400 to 1200 in steps of 100 give 9 rows under the header line.
  const CliRun run = RunCli({"table", "--Ds-from", "400", "--Ds-to", "1200", "--Ds-step", "100"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");  // no progress bar off a terminal
  std::vector<std::string> lines = Split(run.out, '\n');
  // This is 10 lines in all, since Split drops the empty part after the final "\n".
  ASSERT_EQ(lines.size(), 10u);
  // CRLF line ends, as every CSV file of Ruvo.
  for (std::string& line : lines) {
    // Each line must end in '\r', which is removed before splitting on commas so the last cell
    // parses cleanly.
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
  }
  const std::vector<std::string> header = Split(lines[0], ',');
  // The header is "Ds" plus 13 pass columns, the arrangements the table uses when no --passes is
  // given.
  ASSERT_EQ(header.size(), 14u);
  EXPECT_EQ(header[0], "Ds");
  for (size_t r = 1; r < lines.size(); ++r) {
    const std::vector<std::string> cells = Split(lines[r], ',');
    ASSERT_EQ(cells.size(), header.size());
    // Row r holds shell 300 + 100r: row 1 is 400 and row 9 is 1200.
    EXPECT_EQ(cells[0], std::to_string(300 + 100 * r));
    for (size_t c = 1; c < cells.size(); ++c) {
      // Every cell is recomputed by a single layout with the header's pass text as --pass. That is
      // 9 × 13 = 117 extra runs, and it ties the table to the layout command rather than to fixed
      // numbers.
      EXPECT_EQ(std::stoi(cells[c]), TubeCountOf({"--Ds", cells[0], "--pass", header[c], "--json"}))
          << cells[0] << " " << header[c];
    }
  }
}

TEST(DesignCli, TableJsonKeyedByPassTextWithBothAxes) {
  const CliRun run = RunCli({"table", "--Ds-list", "400", "--passes", "1,8-2", "--axis", "both", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // With --axis both, each row gains countsStraddled. Its 8-2 value is not fixed here but taken
  // from a single layout run with --straddle.
  EXPECT_EQ(run.out,
            "{\"passes\": [\"1\", \"8-2\"], \"axis\": \"both\", \"exact\": false, \"rows\": [\n"
            "  {\"Ds\": 400, \"counts\": {\"1\": 97, \"8-2\": 76}, \"countsStraddled\": {\"1\": 98, \"8-2\": " +
                std::to_string(TubeCountOf({"--Ds", "400", "--pass", "8-2", "--straddle", "--json"})) +
                "}}\n]}\n");
  const CliRun markdown = RunCli({"table", "--Ds-list", "400", "--passes", "1", "--format", "markdown"});
  // Markdown output ends lines in a plain "\n" and right-aligns the columns, with no CRLF as in
  // the CSV form.
  EXPECT_EQ(markdown.out, "| Ds | 1 |\n|---:|---:|\n| 400 | 97 |\n");
}

TEST(DesignCli, TableOfEveryCentringNamesTheWinner) {
  // --axis all tries every centring, with the columns both as laid out and shifted. The extra "1
  // centring" column names the winner.
  const CliRun run = RunCli({"table", "--exact", "--ss", "20", "--passes", "1", "--axis", "all", "--Ds-list", "540",
                             "--d0", "25", "--Pt", "32", "--rotated"});
  ASSERT_EQ(run.status, 0) << run.err;
  // At 540 the best of all centrings for one pass is 202 tubes, from the centred layout with
  // shifted columns.
  EXPECT_EQ(run.out, "Ds,1,1 centring\r\n540,202,centred+shifted\r\n");
  // With --shift-columns alone, the JSON still reports the axis as "centred".
  const CliRun shifted = RunCli({"table", "--Ds-list", "800", "--passes", "1,6", "--shift-columns", "--json"});
  EXPECT_EQ(shifted.out, "{\"passes\": [\"1\", \"6\"], \"axis\": \"centred\", \"exact\": false, \"rows\": [\n"
                         "  {\"Ds\": 800, \"counts\": {\"1\": 476, \"6\": 434}}\n]}\n");
}

TEST(DesignCli, ExactTableReproducesThePublishedCount) {
  // An exact count for a square, rotated pattern at shell 1224 with ss 20, d0 28 and Pt 36 must
  // give 805 tubes.
  const CliRun run = RunCli({"table", "--exact", "--Ds-list", "1224", "--ss", "20", "--d0", "28", "--Pt", "36",
                             "--pattern", "square", "--rotated"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Ds,1\r\n1224,805\r\n");
}

TEST(DesignCli, SizeAnswersAndProves) {
  // size answers with the smallest shell that holds the tubes. In whole millimetres by default,
  // 475 tubes need 798.
  const CliRun text = RunCli({"size", "--tubes", "475"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("798 mm holds 475 tubes", 0), 0u);
  // A 0.1 step refines the answer to 797.4.
  const CliRun tenths = RunCli({"size", "--tubes", "475", "--step", "0.1"});
  EXPECT_EQ(tenths.out.rfind("797.4 mm holds 475 tubes", 0), 0u) << tenths.err;
  // The --tubes=109 form is accepted as well as the separate value. In this output and in the inch
  // case below, "checked" equals Ds divided by the step: 398 / 1 = 398 and 23.25 / 0.25 = 93.
  const CliRun json = RunCli({"size", "--tubes=109", "--json"});
  EXPECT_EQ(json.out, "{\"Ds\": 398, \"tubeCount\": 109, \"passTubes\": [109], \"passDeviation\": 0, \"checked\": 398}\n");
  // Taking the first fitting shell from the series, 800 holds 434 tubes in six passes. This
  // matches the 6-pass count of the shift-columns table at 800.
  const CliRun six = RunCli({"size", "--tubes", "434", "--pass", "6", "--series", "700 800 900", "--json"});
  EXPECT_EQ(six.out.rfind("{\"Ds\": 800, \"tubeCount\": 434, \"passTubes\": [71, 71, 75, 75, 71, 71], ", 0), 0u);

  const test::ScratchFolder scratch;
  const std::string path = scratch / "series.txt";
  // The series file holds one diameter per line. The first one holding 90 tubes is 400.
  std::ofstream(path) << "159\n219\n273\n325\n400\n";
  const CliRun file = RunCli({"size", "--tubes", "90", "--series-file", path, "--json"});
  EXPECT_EQ(file.out.rfind("{\"Ds\": 400, ", 0), 0u);
}

// The series file is read from a regular file of at most 1 MiB; anything else is refused by name,
// without waiting for a pipe's writer or reading a device without end.
TEST(DesignCli, SeriesFileOnlyASmallRegularFile) {
  // All three paths sit under gtest's temp folder, so the test writes nothing outside it.
  const std::string folder = ::testing::TempDir() + "ruvo_series_folder";
  const std::string fifo = ::testing::TempDir() + "ruvo_series_fifo";
  const std::string large = ::testing::TempDir() + "ruvo_series_large";
  std::filesystem::create_directories(folder);
  // The fifo left by an earlier run is removed first, because mkfifo fails if the path exists.
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // (1 << 20) - 3 spaces plus "400\n" is 1048577 bytes, one more than 1 MiB (1048576).
  std::ofstream(large) << std::string((1 << 20) - 3, ' ') << "400\n";  // one byte beyond 1 MiB
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder, "not a regular file"},
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {large, "larger than 1 MiB"},
      {folder + "/missing", "File not found"},
  };
  // Every refusal exits with status 2 and names the path and its reason on stderr. None of them
  // blocks on the fifo or reads /dev/zero without end.
  for (const auto& c : cases) {
    const CliRun run = RunCli({"size", "--tubes", "90", "--series-file", c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.err, "cannot read the series file " + c.path + ": " + c.reason + ".\n");
  }
  // Truncating to 1 MiB drops only the final "\n": 1048573 spaces then "400" is exactly 1048576
  // bytes, which must be read.
  std::filesystem::resize_file(large, 1 << 20);  // exactly 1 MiB, ending in "400": read
  const CliRun limit = RunCli({"size", "--tubes", "90", "--series-file", large});
  EXPECT_EQ(limit.status, 0) << limit.err;
  EXPECT_EQ(limit.out.rfind("400 mm holds", 0), 0u);
  std::filesystem::remove(fifo);
  std::filesystem::remove(large);
  std::filesystem::remove_all(folder);
}

TEST(DesignCli, NoShellHoldsTheTubesExitsOne) {
  // Over the series 400 and 600, no shell holds 1000 tubes.
  const CliRun run = RunCli({"size", "--tubes", "1000", "--series", "400,600"});
  // The exit status is 1, not 2: the input was valid but no shell answers it. stdout stays empty
  // and the largest count is reported, here 253 at 600.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "no shell of the series holds 1000 tubes; the most is 253 at 600 mm\n");
}

TEST(DesignCli, BestInRankOrder) {
  // With no options, best ranks the eight candidates of the one-pass default by tube count, from
  // 476 down to 462.
  const CliRun json = RunCli({"best", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out,
            "{\"candidates\": [\n"
            "  {\"centred\": true, \"shiftedColumns\": true, \"rotated\": false, \"offset\": 0, \"tubeCount\": 476, \"passTubes\": [476], \"passDeviation\": 0},\n"
            "  {\"centred\": true, \"shiftedColumns\": true, \"rotated\": true, \"offset\": 0, \"tubeCount\": 476, \"passTubes\": [476], \"passDeviation\": 0},\n"
            "  {\"centred\": true, \"shiftedColumns\": false, \"rotated\": false, \"offset\": 0, \"tubeCount\": 475, \"passTubes\": [475], \"passDeviation\": 0},\n"
            "  {\"centred\": true, \"shiftedColumns\": false, \"rotated\": true, \"offset\": 0, \"tubeCount\": 475, \"passTubes\": [475], \"passDeviation\": 0},\n"
            "  {\"centred\": false, \"shiftedColumns\": true, \"rotated\": false, \"offset\": 0, \"tubeCount\": 472, \"passTubes\": [472], \"passDeviation\": 0},\n"
            "  {\"centred\": false, \"shiftedColumns\": false, \"rotated\": false, \"offset\": 0, \"tubeCount\": 466, \"passTubes\": [466], \"passDeviation\": 0},\n"
            "  {\"centred\": false, \"shiftedColumns\": false, \"rotated\": true, \"offset\": 0, \"tubeCount\": 462, \"passTubes\": [462], \"passDeviation\": 0},\n"
            "  {\"centred\": false, \"shiftedColumns\": true, \"rotated\": true, \"offset\": 0, \"tubeCount\": 462, \"passTubes\": [462], \"passDeviation\": 0}\n"
            "]}\n");
  // One thread is given, so the 12-pass ranking is computed on a single worker.
  const CliRun text = RunCli({"best", "--pass", "12", "--threads", "1"});
  const std::vector<std::string> lines = Split(text.out, '\n');
  // The 68 ranked candidates of the 12-pass request plus one header line give 69 lines.
  ASSERT_EQ(lines.size(), 69u);
  EXPECT_EQ(lines[0], "rank  centred  shifted  rotated  offset   tubes  deviation  per pass");
}

// Under TEMA the aids take its clearances where ss is left to the rule set, as the layout command
// does under it, and say so; under GB 151 their bytes are the ones above. Counts by rule set, head
// and shell, one and two passes; each the single layout's under the same rule set.
TEST(DesignCli, AidsFollowTheRuleSetChosen) {
  // Each case gives a head and a shell, with the 1- and 2-pass counts expected under GB 151 and
  // under TEMA.
  const struct {
    const char* head;
    const char* Ds;
    int gb151[2];
    int tema[2];
  } cases[] = {
      {"floating", "400", {97, 98}, {91, 90}},       {"floating", "800", {475, 458}, {439, 424}},
      {"floating", "1200", {1135, 1100}, {1039, 1024}}, {"fixed", "800", {511, 498}, {511, 498}},
      {"fixed", "1200", {1201, 1182}, {1189, 1174}},
  };
  for (const auto& c : cases) {
    // Each pair sets the --standard value and the expected counts. The arrays decay to pointers,
    // so counts[0] and counts[1] read the case's fields.
    for (const auto& [standard, counts] : {std::pair{"gb151", c.gb151}, std::pair{"tema", c.tema}}) {
      const CliRun run = RunCli({"table", "--standard", standard, "--head", c.head, "--Ds-list", c.Ds, "--passes", "1 2"});
      const std::string row = std::string(c.Ds) + "," + std::to_string(counts[0]) + "," + std::to_string(counts[1]);
      EXPECT_EQ(run.out, "Ds,1,2\r\n" + row + "\r\n") << standard << " " << c.head;
      // Only TEMA announces its rule set on stderr. Under GB 151, stderr stays empty.
      EXPECT_EQ(run.err, standard == std::string("tema") ? "ruvo-cli: rules: TEMA\n" : "");
      // The 2-pass cell must equal the single layout's count under the same rule set and head.
      EXPECT_EQ(counts[1], TubeCountOf({"--standard", standard, "--head", c.head, "--Ds", c.Ds, "--pass", "2", "--json"}));
    }
  }
  const CliRun size = RunCli({"size", "--standard", "tema", "--tubes", "475"});
  // Under TEMA, size prints the rules line first and needs 823 mm for 475 tubes, against 798 under
  // GB 151.
  EXPECT_EQ(size.out.rfind("rules: TEMA\n823 mm holds 475 tubes", 0), 0u) << size.out;
  EXPECT_EQ(RunCli({"size", "--standard", "tema", "--tubes", "475", "--json"}).out,
            "{\"standard\": \"TEMA\", \"Ds\": 823, \"tubeCount\": 475, \"passTubes\": [475], \"passDeviation\": 0, "
            "\"checked\": 823}\n");
  // In JSON, the rule set appears as a leading "standard" key instead of a stderr line.
  EXPECT_EQ(RunCli({"best", "--standard", "tema", "--json"}).out.rfind("{\"standard\": \"TEMA\", \"candidates\": [", 0), 0u);
}

// With --units in the aids read the diameters and the step in inches, lay them out as their exact
// millimetres and write them in inches.
TEST(DesignCli, AidsInInches) {
  const std::vector<std::string> tube = {"--units", "in", "--d0", "0.75", "--Pt", "0.9375"};
  // The lambda appends the inch tube arguments after the given ones, so the subcommand stays
  // first.
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), tube.begin(), tube.end());
    return RunCli(args);
  };
  // 23.25 in is 590.55 mm (× 25.4), 0.75 in is 19.05 mm and 0.9375 in is 23.8125 mm. The next line
  // checks the 463 against a millimetre layout with these values.
  EXPECT_EQ(with({"table", "--Ds-list", "23.25 31.5", "--passes", "1"}).out, "Ds,1\r\n23.25,463\r\n31.5,859\r\n");
  EXPECT_EQ(TubeCountOf({"--Ds", "590.55", "--d0", "19.05", "--Pt", "23.8125", "--json"}), 463);
  // The second shell, 23.5 in, is 596.9 mm. Its count is taken from the millimetre layout rather
  // than written here.
  EXPECT_EQ(with({"table", "--Ds-from", "23.25", "--Ds-to", "23.5", "--Ds-step", "0.25", "--passes", "1", "--json"}).out,
            "{\"units\": \"in\", \"passes\": [\"1\"], \"axis\": \"centred\", \"exact\": false, \"rows\": [\n"
            "  {\"Ds\": 23.25, \"counts\": {\"1\": 463}},\n"
            "  {\"Ds\": 23.5, \"counts\": {\"1\": " +
                std::to_string(TubeCountOf({"--Ds", "596.9", "--d0", "19.05", "--Pt", "23.8125", "--json"})) + "}}\n]}\n");
  // Answers are written in inches, with the unit named in place of mm.
  EXPECT_EQ(with({"size", "--tubes", "463", "--step", "0.25"}).out.rfind("23.25 in holds 463 tubes", 0), 0u);
  EXPECT_EQ(with({"size", "--tubes", "463", "--step", "0.25", "--json"}).out,
            "{\"units\": \"in\", \"Ds\": 23.25, \"tubeCount\": 463, \"passTubes\": [463], \"passDeviation\": 0, "
            "\"checked\": 93}\n");
  // The refusal also names its shell in inches: 859 tubes at 31.5 in.
  const CliRun none = with({"size", "--tubes", "5000", "--series", "23.25 31.5"});
  EXPECT_EQ(none.err, "no shell of the series holds 5000 tubes; the most is 859 at 31.5 in\n");
}

// Each case is a usage error or a refused input. Each must exit with 2, print nothing on stdout,
// and start stderr with the given line.
TEST(DesignCli, UsageErrorsAndRejectedInputs) {
  const struct {
    std::vector<std::string> args;
    const char* err;  // the first line of stderr
  } cases[] = {
      {{"table"}, "ruvo-cli: ruvo-cli table needs --Ds-from and --Ds-to, or --Ds-list"},
      {{"table", "--Ds-from", "400"}, "ruvo-cli: ruvo-cli table needs --Ds-from and --Ds-to, or --Ds-list"},
      {{"table", "--Ds-list", "400", "--Ds-to", "500"}, "ruvo-cli: --Ds-list excludes --Ds-from, --Ds-to and --Ds-step"},
      {{"table", "--Ds-list", "400", "--pass", "2"}, "ruvo-cli: --pass is not an option of ruvo-cli table"},
      {{"table", "--Ds-list", "400", "--axis", "up"}, "ruvo-cli: invalid value for --axis: 'up' (expected centred, straddled, both or all)"},
      {{"table", "--Ds-list", "400", "--axis", "all", "--shift-columns"}, "ruvo-cli: --axis all tries the columns both ways: no --shift-columns"},
      {{"table", "--Ds-list", "400", "--format", "csv", "--json"}, "ruvo-cli: --json contradicts --format"},
      {{"size"}, "ruvo-cli: ruvo-cli size needs --tubes N"},
      {{"size", "--tubes", "0"}, "ruvo-cli: invalid value for --tubes: '0' (expected a whole number above 0)"},
      {{"size", "--tubes", "5", "--Ds", "800"}, "ruvo-cli: --Ds is not an option of ruvo-cli size"},
      {{"size", "--tubes", "5", "--step", "0.1", "--series", "400"}, "ruvo-cli: --step excludes --series and --series-file"},
      {{"table", "--Ds-list", "400", "--step", "0.1"}, "ruvo-cli: --step is not an option of ruvo-cli table"},
      {{"best", "--exact"}, "ruvo-cli: --exact is not an option of ruvo-cli best"},
      {{"best", "--trace", "t.txt"}, "ruvo-cli: --trace is not an option of ruvo-cli best"},
      {{"table", "--Ds-list", "400", "--dxf=t.dxf"}, "ruvo-cli: --dxf is not an option of ruvo-cli table"},
      {{"best", "--threads", "x"}, "ruvo-cli: invalid value for --threads: 'x' (expected a whole number above 0)"},
      {{"best", "--bogus"}, "ruvo-cli: unknown option: --bogus"},
      {{"best", "--Pt", "x"}, "'x' is not a valid floating point value."},
      {{"table", "--Ds-from", "400", "--Ds-to", "4300", "--Ds-step", "100"}, "壳内径不能超过 4200 mm"},
      {{"table", "--Ds-from", "a", "--Ds-to", "500"}, "'a' is not a valid floating point value."},
      {{"size", "--tubes", "5", "--exact", "--series", "400.5"}, "精确计数的壳径须为 1 至 4200 mm 的整数."},
      {{"table", "--Ds-list", "400", "--passes", ""}, "没有管程."},
      {{"table", "--Ds-list", "", "--passes", "6"}, "没有壳径."},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    // The last argument labels each failure, since it usually names the offending value.
    EXPECT_EQ(run.status, 2) << c.args.back();
    // Only the first line of stderr is compared, so whatever follows it, such as usage text, is
    // not checked.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << c.args.back();
    EXPECT_EQ(run.out, "");
  }
  // size --help exits with success, and its text begins with the best subcommand's usage line.
  const CliRun help = RunCli({"size", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: ruvo-cli best", 0), 0u);
}

}  // namespace
}  // namespace ruvo
