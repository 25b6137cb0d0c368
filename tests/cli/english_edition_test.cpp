// ruvo-cli's English edition: no Chinese character in anything it prints, over layouts, tube-sheet
// components, failing checks, refusals, design files and the design aids; a few of its texts exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/translation.h"
#include "cli/exit_status.h"
#include "support/chinese_characters.h"
#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace ruvo {
namespace {

using Args = std::vector<std::string>;

// English for the test's runs, as `--lang en` sets it in ruvo-cli's main; the source language after.
class EnglishEdition : public ::testing::Test {
 protected:
  // TearDown puts the language back to Chinese so that tests running after this fixture in the
  // same binary start in the source language. Without it, English would carry over into them.
  void SetUp() override { SetLanguage(Language::kEnglish); }
  void TearDown() override { SetLanguage(Language::kChinese); }

  // Takes args by value, so inserting --lang en leaves the caller's vector unchanged. The Case's
  // args therefore still label failures exactly as a user would type them.
  static test::CliRun Run(Args args) {
    // The check rfind("--", 0) == 0 tests whether the first argument starts with "--". If the list
    // is empty or starts with an option, --lang en goes first; otherwise it goes after the
    // subcommand. For example, {"table", "--Ds-list", "600"} becomes {"table", "--lang", "en",
    // "--Ds-list", "600"}, and {"--Ds", "5000"} becomes {"--lang", "en", "--Ds", "5000"}.
    args.insert(args.begin() + (args.empty() || args[0].rfind("--", 0) == 0 ? 0 : 1), {"--lang", "en"});
    return test::RunCli(args);
  }
};

// The file is opened in binary mode so the bytes land exactly as given, with no newline
// translation. This matters where a test counts lines and columns. The temporary stream is flushed
// and closed at the end of the statement, before the CLI reads the file, and a failure to open it
// passes silently.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Case holds one run: its arguments without --lang, and the exit status that run must end with.
struct Case {
  Args args;
  int status;
};

// Layouts with every component and choice the summary, the notes and the checks speak of.
const Case kLayouts[] = {
    {{}, cli::kExitSuccess},
    {{"--json"}, cli::kExitSuccess},
    {{"--pass", "2", "--straddle"}, cli::kExitSuccess},
    {{"--pass", "6", "--pattern", "square", "--rotated"}, cli::kExitSuccess},
    {{"--pass", "12", "--offset", "0.02", "--Ds", "1200"}, cli::kExitSuccess},
    {{"--pass", "2", "--shift-columns", "--pattern", "square"}, cli::kExitSuccess},
    {{"--pass", "4-3", "--pattern", "square", "--Pt", "43.5"}, cli::kExitSuccess},  // plates without a lane
    {{"--pass", "8-2", "--bs", "2", "--Ds", "1400"}, cli::kExitSuccess},
    {{"--Ds", "1780", "--head", "fixed", "--pass", "6", "--json"}, cli::kExitSuccess},  // limit circle failed
    {{"--Ds", "1780", "--head", "fixed", "--pass", "6", "--exact-limit", "--json"}, cli::kExitSuccess},
    {{"--Pt", "20", "--strict"}, cli::kExitChecksFailed},
    {{"--d0", "19", "--Pt", "25", "--pattern", "square", "--mechanical-cleaning", "--json"}, cli::kExitSuccess},
    {{"--d0", "19", "--Pt", "32", "--pattern", "square", "--mechanical-cleaning"}, cli::kExitSuccess},
    {{"--mechanical-cleaning", "--json"}, cli::kExitSuccess},
    {{"--pass", "4-2", "--u-tube", "--json"}, cli::kExitSuccess},
    {{"--pass", "2", "--u-tube", "--bend-radius", "10", "--tube-length", "6000", "--json"}, cli::kExitSuccess},
    {{"--pass", "2", "--u-tube", "--target-tubes", "301"}, cli::kExitSuccess},
    {{"--tie-rods", "auto", "--json"}, cli::kExitSuccess},
    {{"--tie-rods", "4"}, cli::kExitSuccess},
    {{"--tie-rods", "40", "--Ds", "400", "--baffle-cut", "45"}, cli::kExitSuccess},  // rods that find no place
    {{"--Ds", "4200", "--tie-rods", "auto", "--json"}, cli::kExitSuccess},
    {{"--pass", "4", "--dummy-tubes", "auto", "--tie-rods", "auto", "--baffle-cut", "25", "--json"}, cli::kExitSuccess},
    {{"--pass", "2", "--dummy-tubes", "4", "--baffle-cut", "25,vertical", "--json"}, cli::kExitSuccess},
    {{"--pass", "2", "--dummy-tubes", "auto"}, cli::kExitSuccess},
    {{"--pass", "8", "--Ds", "1000", "--dummy-tubes", "6", "--impingement", "300", "--json"}, cli::kExitSuccess},
    {{"--Ds", "1000", "--impingement", "200,bottom", "--nozzle-od", "219.1", "--json"}, cli::kExitSuccess},
    {{"--Ds", "600", "--impingement", "250", "--json"}, cli::kExitSuccess},
    {{"--nozzle-rho-v2", "3000", "--json"}, cli::kExitSuccess},
    {{"--nozzle-rho-v2", "100", "--nozzle-fluid", "liquid", "--impingement", "150", "--json"}, cli::kExitSuccess},
    {{"--nozzle-fluid", "two-phase"}, cli::kExitSuccess},
    {{"--sealing-strips", "auto", "--baffle-cut", "25", "--baffle-spacing", "500", "--tube-length", "6000", "--json"},
     cli::kExitSuccess},
    {{"--hole", "1=tie-rod", "--hole", "2=plugged", "--hole", "3=removed", "--hole", "4=tube"}, cli::kExitSuccess},
    {{"--target-tubes", "400", "--json"}, cli::kExitSuccess},
    // Under TEMA: its tie rods, its impingement limits and fluids, its pitch and U-bend.
    {{"--standard", "tema", "--tie-rods", "auto", "--impingement", "200", "--nozzle-rho-v2", "3000", "--nozzle-fluid", "liquid",
      "--json"},
     cli::kExitSuccess},
    {{"--standard", "tema", "--d0", "19.05", "--Pt", "23.8125", "--pass", "2", "--u-tube", "--nozzle-fluid", "two-phase",
      "--tie-rods", "4", "--mechanical-cleaning"},
     cli::kExitSuccess},
    // In inches: the checks' messages name their lengths in inches.
    {{"--units", "in", "--d0", "0.75", "--Pt", "0.8", "--Ds", "23.25", "--pass", "4", "--impingement", "8", "--json"},
     cli::kExitSuccess},
    {{"--units", "in", "--standard", "tema", "--d0", "0.75", "--Pt", "0.9375", "--Ds", "23.25", "--pass", "2", "--u-tube",
      "--tie-rods", "2", "--pattern", "square", "--mechanical-cleaning"},
     cli::kExitSuccess},
};

// Inputs refused, each with its message.
const Case kRefusals[] = {
    {{"--Ds", "5000"}, cli::kExitFailure},
    {{"--Ds", "0"}, cli::kExitFailure},
    {{"--Ds", "abc"}, cli::kExitFailure},
    {{"--u-tube", "--pass", "6"}, cli::kExitFailure},
    {{"--u-tube", "--bend-radius", "-1", "--pass", "2"}, cli::kExitFailure},
    {{"--tube-length", "-5"}, cli::kExitFailure},
    {{"--hole", "99999=tube"}, cli::kExitFailure},
    {{"--impingement", "2000", "--Ds", "600"}, cli::kExitFailure},
    {{"--bundle-class", "III"}, cli::kExitFailure},
    {{"--no-such-option"}, cli::kExitFailure},  // with the usage
    {{"--help"}, cli::kExitSuccess},
};

// The design aids, their tables and their refusals.
const Case kDesignAids[] = {
    {{"table", "--Ds-from", "500", "--Ds-to", "700", "--Ds-step", "100", "--passes", "1 2 4-2"}, cli::kExitSuccess},
    {{"table", "--Ds-list", "600 800", "--format", "markdown", "--axis", "all"}, cli::kExitSuccess},
    {{"table", "--Ds-list", "600", "--json", "--axis", "both"}, cli::kExitSuccess},
    {{"table", "--Ds-from", "700", "--Ds-to", "500"}, cli::kExitFailure},
    {{"table", "--Ds-from", "500", "--Ds-to", "700", "--Ds-step", "0"}, cli::kExitFailure},
    {{"size", "--tubes", "300"}, cli::kExitSuccess},
    {{"size", "--tubes", "300", "--json"}, cli::kExitSuccess},
    {{"size", "--tubes", "99999999"}, cli::kExitNoShell},
    {{"best", "--Ds", "800", "--pass", "6"}, cli::kExitSuccess},
    {{"best", "--Ds", "800", "--pass", "12", "--json"}, cli::kExitSuccess},
    {{"table", "--help"}, cli::kExitSuccess},
};

// ExpectNoChinese joins the arguments, each followed by a space, into a label for every failure
// message. A wrong status also prints stderr, so the refusal text shows. Each check compares
// FirstLineWithCjk of stdout or stderr with the empty string.
void ExpectNoChinese(const Case& c, const test::CliRun& run) {
  std::string line;
  for (const std::string& arg : c.args) line += arg + " ";
  EXPECT_EQ(run.status, c.status) << line << "\n" << run.err;
  EXPECT_EQ(test::FirstLineWithCjk(run.out), "") << line;
  EXPECT_EQ(test::FirstLineWithCjk(run.err), "") << line;
}

TEST_F(EnglishEdition, LayoutsSayNothingInChinese) {
  // Each layout is a separate process run, and a wrong status on one case does not stop the loop
  // over the rest.
  for (const Case& c : kLayouts) ExpectNoChinese(c, Run(c.args));
}

TEST_F(EnglishEdition, RefusalsSayNothingInChinese) {
  // --help is among the refusals, expecting success, so the usage text is checked along with the
  // error messages.
  for (const Case& c : kRefusals) ExpectNoChinese(c, Run(c.args));
}

TEST_F(EnglishEdition, DesignAidsSayNothingInChinese) {
  // The design aids put their subcommand first, so Run places --lang en after "table", "size" or
  // "best".
  for (const Case& c : kDesignAids) ExpectNoChinese(c, Run(c.args));
}

TEST_F(EnglishEdition, DesignFilesAreRefusedInEnglish) {
  test::ScratchFolder folder;
  // kHead opens a valid format-and-version header and leaves the object open. Each case appends
  // its own fields and the closing brace, so the fault sits past an accepted header.
  const std::string kHead = R"({"format": "ruvo-design", "version": 3, )";
  const std::pair<const char*, std::string> designs[] = {
      {"truncated.ruvo", R"({"format": "ruvo-design", "vers)"},
      {"text.ruvo", "not json at all"},
      {"array.ruvo", "[1, 2]"},
      {"other.ruvo", R"({"format": "other"})"},
      {"noversion.ruvo", R"({"format": "ruvo-design"})"},
      {"newer.ruvo", R"({"format": "ruvo-design", "version": 99})"},
      {"twice.ruvo", R"({"format": "ruvo-design", "format": "ruvo-design"})"},
      {"deep.ruvo", std::string(40, '[') + std::string(40, ']')},
      {"huge.ruvo", R"({"format": "ruvo-design", "version": 1e999})"},
      {"number.ruvo", R"({"format": "ruvo-design", "version": 1, "inputs": {"Ds": 1200}})"},
      {"unknown.ruvo", kHead + R"("colour": "red"})"},
      {"later.ruvo", R"({"format": "ruvo-design", "version": 1, "tubeSheet": {}})"},
      {"class.ruvo", kHead + R"("tubeSheet": {"bundleClass": 3}})"},
      {"rods.ruvo", kHead + R"("tubeSheet": {"tieRods": {"count": -1}}})"},
      {"kind.ruvo", kHead + R"("tubeSheet": {"holes": [{"x": 0, "y": 0, "kind": "rivet"}]}})"},
      {"list.ruvo", kHead + R"("tubeSheet": {"holes": 5}})"},
      {"object.ruvo", kHead + R"("inputs": 5})"},
      {"bool.ruvo", kHead + R"("inputs": {"rotated": 1}})"},
      {"separator.ruvo", kHead + R"("decimalSeparator": ";"})"},
  };
  // Every faulty file is read twice: by the layout command and by best. Both must fail with no
  // Chinese in either stream.
  for (const auto& [name, text] : designs) {
    WriteText(folder / name, text);
    // ScratchFolder's operator/ yields a string path here, which is used both in the label and in
    // the run.
    ExpectNoChinese({{"--design", folder / name}, cli::kExitFailure}, Run({"--design", folder / name}));
    ExpectNoChinese({{"best", "--design", folder / name}, cli::kExitFailure}, Run({"best", "--design", folder / name}));
  }
  // This loop covers the folder itself, read as a design, and a name never written in it. Both
  // must fail.
  for (const std::string& missing : {folder.path(), folder / "absent.ruvo"}) {
    ExpectNoChinese({{"--design", missing}, cli::kExitFailure}, Run({"--design", missing}));
  }
  // Inputs of a design that the layout refuses, and a design that cannot be saved.
  for (const char* ds : {"abc", "5000"}) {
    // Ds is written as a JSON string, giving {"format": "ruvo-design", "version": 3, "inputs":
    // {"Ds": "abc"}} for the first pass. The same file is overwritten on the second pass with
    // "5000".
    WriteText(folder / "inputs.ruvo", kHead + R"("inputs": {"Ds": ")" + ds + "\"}}");
    // The label carries the short name plus the Ds value, so a failure shows which of the two
    // inputs slipped through.
    ExpectNoChinese({{"--design", "inputs.ruvo", ds}, cli::kExitFailure}, Run({"--design", folder / "inputs.ruvo"}));
  }
  // The subfolder absent is never created, so saving into it must fail.
  ExpectNoChinese({{"--save-design", "absent/a.ruvo"}, cli::kExitFailure}, Run({"--save-design", folder / "absent/a.ruvo"}));
}

// The files that carry the layout's own texts: the diagram's trace (legend, captions) and the script.
// The drawings (PDF, DXF, SVG) have their own test.
TEST_F(EnglishEdition, TheTraceAndTheScriptSayNothingInChinese) {
  test::ScratchFolder folder;
  // A 4-2 U-tube layout with automatic tie rods and hole 7 plugged. These settings give the trace,
  // script, hole list and bend list something to name.
  const Args args = {"--pass", "4-2", "--u-tube", "--tie-rods", "auto", "--hole", "7=plugged", "--trace", folder / "trace.txt",
                     "--scr", folder / "layout.scr", "--csv", folder / "holes.csv", "--bends", folder / "bends.csv"};
  ExpectNoChinese({args, cli::kExitSuccess}, Run(args));
  for (const char* name : {"trace.txt", "layout.scr", "holes.csv", "bends.csv"}) {
    // The file is read in binary mode, so the text is checked byte for byte as written.
    std::ifstream file(folder / name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An empty or missing file would pass the CJK check on empty text. Requiring a "4" somewhere
    // proves each file was written with content.
    EXPECT_NE(text.find("4"), std::string::npos) << name;  // written
    EXPECT_EQ(test::FirstLineWithCjk(text), "") << name;
  }
}

TEST_F(EnglishEdition, TheSummaryAndTheNotesInTheirWords) {
  // The separator is fixed to "." so the expected numbers do not depend on the default decimal
  // separator.
  const test::CliRun plain = Run({"--decimal-separator", "."});
  // The comparison covers everything before the centre-row line. If that line is absent, find
  // gives npos, substr takes the whole output, and the comparison fails instead of passing.
  EXPECT_EQ(plain.out.substr(0, plain.out.find("Tubes in the centre row")),
            "Outer tube limit diameter: 755\nTube pattern: triangular, centred\nPasses: 1\nTubes: 475\n");
  // With one pass, the per-pass line carries all 475 tubes with a 0% deviation.
  EXPECT_NE(plain.out.find("\nTubes per pass: 475 (deviation 0%)\n"), std::string::npos) << plain.out;

  const test::CliRun rods = Run({"--tie-rods", "4", "--hole", "1=plugged", "--decimal-separator", "."});
  // The summary lists tie rods and plugged tubes on consecutive lines, in that order.
  EXPECT_NE(rods.out.find("\nTie rods: 4\nPlugged tubes: 1\n"), std::string::npos) << rods.out;
  // Four rods fall short of the six the message cites, so the check fails on stderr while the run
  // itself still produces the layout.
  EXPECT_NE(rods.err.find("Check failed tie-rods (Tie rods): 4 tie rods ⌀16 mm, fewer than GB 151's 6 × ⌀16 mm\n"),
            std::string::npos)
      << rods.err;

  const test::CliRun circle = Run({"--Ds", "1780", "--head", "fixed", "--pass", "6", "--json", "--decimal-separator", "."});
  // This is the kLayouts case marked "limit circle failed". Its check message names the limit
  // radius 883.75 mm and the largest excess of 1.548 mm.
  EXPECT_NE(circle.out.find("\"message\": \"4 holes beyond the outer tube limit (radius 883.75 mm), by up to 1.548 mm\""),
            std::string::npos)
      << circle.out;
  // The JSON keys and check ids stay untranslated in the English edition; only the message texts
  // change.
  EXPECT_NE(circle.out.find("{\"id\": \"limit-circle\""), std::string::npos);  // the keys as they are

  // The whole of stderr is compared here, so no prefix or extra line is allowed.
  EXPECT_EQ(Run({"--Ds", "5000"}).err, "The shell's inside diameter cannot exceed 4200 mm\n");
}

TEST_F(EnglishEdition, ADesignFileRefusalNamesTheFileAndTheFault) {
  test::ScratchFolder folder;
  const std::string file = folder / "newer.ruvo";
  WriteText(file, R"({"format": "ruvo-design", "version": 99})");
  const test::CliRun run = Run({"--design", file});
  // rfind(..., 0) == 0 is a starts-with test. Only the text up to "; " is fixed, and what follows
  // it is not checked.
  EXPECT_EQ(run.err.rfind("Cannot open the design file \"" + file + "\": saved by a newer Ruvo (format version 99); ", 0), 0u)
      << run.err;
  // The second line is two spaces, "format" in quotes (8 characters), a colon and a space: 12
  // characters. Its end is therefore column 13, the position the message reports.
  WriteText(file, "{\n  \"format\": ");
  EXPECT_EQ(Run({"--design", file}).err,
            "Cannot open the design file \"" + file + "\": line 2, column 13: the file is incomplete.\n");
}

}  // namespace
}  // namespace ruvo
