// The checks under TEMA: the checks that TEMA has values for hold the sheet to them and say so, the
// others judge as under GB 151; ruvo-cli's --standard tema and its JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/translation.h"
#include "built/built_layout.h"
#include "built/tie_rod_thread.h"
#include "built/tube_sheet_rules.h"
#include "checks/layout_checks.h"
#include "cli/exit_status.h"
#include "standards/standards_data.h"
#include "support/cli_runner.h"
#include "support/layout_fixture.h"
#include "support/scratch_folder.h"

namespace ruvo::checks {
namespace {

// The checks whose rule TEMA gives (or whose practice the TEMA file holds).
bool TemaHasARule(const std::string& id) {
  return id == "minimum-pitch" || id == "lanes" || id == "u-bend" || id == "tie-rods" || id == "impingement";
}

// Over layouts of every kind, the checks without a TEMA rule judge alike under both, and a check with
// one that has something to measure names TEMA under TEMA and never under GB 151.
TEST(TemaChecks, OnlyTheChecksWithATemaRuleChangeAndThoseNameTheStandard) {
  const standards::Gb151 gb151 = standards::LoadGb151(std::nullopt);
  const standards::Tema tema = standards::LoadTema(std::nullopt);
  const RequestTexts layouts[] = {
      {}, {.pass = "2"}, {.Pt = "31", .pass = "4"}, {.headType = 1, .Ds = "1780", .pass = "6"},
      {.pass = "4", .uTube = true}, {.d0 = "19", .Pt = "25", .pass = "6-3", .pattern = 1}, {.Ds = "325", .pass = "2"},
  };
  for (const RequestTexts& texts : layouts) {
    const BuiltLayout built = UneditedTubeSheet(test::LayOut(texts), Gb151TubeSheetRules(gb151));
    const std::vector<CheckResult> underGb151 = RunChecks(built, gb151);
    const std::vector<CheckResult> underTema = RunChecks(built, gb151, &tema);
    ASSERT_EQ(underGb151.size(), underTema.size());
    for (size_t i = 0; i < underGb151.size(); ++i) {
      const CheckResult& g = underGb151[i];
      const CheckResult& t = underTema[i];
      SCOPED_TRACE(texts.pass + " " + g.id + ": " + t.message);
      EXPECT_EQ(g.message.find("TEMA"), std::string::npos);
      if (!TemaHasARule(g.id)) {
        EXPECT_EQ(t.message, g.message);
        EXPECT_EQ(t.passed, g.passed);
      } else if (t.worst) {
        EXPECT_NE(t.message.find("TEMA"), std::string::npos);
      }
    }
  }
}

TEST(TemaChecks, CliChecksAgainstTemaAndSaysSo) {
  const struct {
    std::vector<std::string> args;
    const char* id;
    bool passed;
    std::string message;
  } cases[] = {
      {{}, "minimum-pitch", true,
       "管心距 32 mm 不小于 TEMA 最小管心距 31.25 mm（RCB-7.22：1.25·d0 = 31.25 mm；d0 + 2 = 27 mm）"},
      // GB 151's table asks 32 mm for d0 25; TEMA's 1.25·d0 is 31.25.
      {{"--Pt", "31.5"}, "minimum-pitch", true,
       "管心距 31.5 mm 不小于 TEMA 最小管心距 31.25 mm（RCB-7.22：1.25·d0 = 31.25 mm；d0 + 2 = 27 mm）"},
      {{"--Pt", "31"}, "minimum-pitch", false,
       "管心距 31 mm 小于 TEMA 最小管心距 31.25 mm（RCB-7.22：1.25·d0 = 31.25 mm；d0 + 2 = 27 mm）"},
      // A quarter-inch cleaning lane is enough for TEMA, not for GB 151's 6.4 mm.
      {{"--d0", "19", "--Pt", "25.35", "--pattern", "square", "--mechanical-cleaning"}, "minimum-pitch", true,
       "管心距 25.35 mm 不小于 TEMA 最小管心距 25.35 mm（RCB-7.22：1.25·d0 = 23.75 mm，机械清洗 d0 + 6.35 = 25.35 mm；"
       "d0 + 2 = 21 mm）；清洗通道（管间距）6.35 mm 不小于 TEMA 的 6.35 mm"},
      {{"--d0", "19", "--Pt", "25", "--mechanical-cleaning"}, "minimum-pitch", false,
       "管心距 25 mm 不小于 TEMA 最小管心距 23.75 mm（RCB-7.22：1.25·d0 = 23.75 mm；d0 + 2 = 21 mm）；"
       "三角形排列没有直通的清洗通道，TEMA 要求机械清洗的管束用正方形排列、清洗通道不小于 6.35 mm"},
      {{"--pass", "2"}, "lanes", true,
       "分程通道两侧管孔中心距均不小于 44 mm（d0 + 2·bs = 44 mm；TEMA 无此规定，按惯例 Pt + 6.35 = 38.35 mm）"},
      {{"--pass", "2", "--bs", "3"}, "lanes", false,
       "1 条分程通道两侧管孔中心距小于 38.35 mm（d0 + 2·bs = 31 mm；TEMA 无此规定，按惯例 Pt + 6.35 = 38.35 mm），最小 31 mm"},
      {{"--pass", "2", "--u-tube"}, "u-bend", true,
       "管孔中心离水平中线均不小于最小弯管半径 R = 37.5 mm（TEMA 无此规定，按惯例 1.5·d0，d0 = 25 mm）"},
      // DN 800 is 31.5 in inside: nominal 31, six rods of 1/2 in, placed as such.
      {{"--tie-rods", "auto"}, "tie-rods", true, "拉杆 6 根 ⌀12.7 mm，不少于 TEMA RCB-4.71 的 6 根 ⌀12.7 mm（名义壳径 31 in）"},
      {{"--tie-rods", "4"}, "tie-rods", false, "拉杆 4 根 ⌀12.7 mm，少于 TEMA RCB-4.71 的 6 根 ⌀12.7 mm（名义壳径 31 in）"},
      // Beyond TEMA's table: the tubes' own diameter and the number asked.
      {{"--Ds", "3000", "--tie-rods", "8"}, "tie-rods", true, "拉杆 8 根 ⌀25 mm，TEMA RCB-4.71 无名义壳径 118 in 的拉杆数"},
      {{"--nozzle-rho-v2", "2000", "--nozzle-fluid", "liquid"}, "impingement", false,
       "入口 ρv² 2000 kg/(m·s²) 大于 TEMA RCB-4.6 对其他液体的限值 744 kg/(m·s²)，需要防冲板；没有防冲板"},
      {{"--nozzle-rho-v2", "2000"}, "impingement", true,
       "入口 ρv² 2000 kg/(m·s²) 不大于 TEMA RCB-4.6 对清洁单相流体的限值 2232 kg/(m·s²)，不需要防冲板；没有防冲板"},
      {{"--nozzle-fluid", "two-phase"}, "impingement", false, "入口为饱和蒸汽、气体或两相流体，TEMA RCB-4.6 要求防冲板；没有防冲板"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--standard", "tema", "--json", "--decimal-separator", "."});
    const test::CliRun run = test::RunCli(args);
    SCOPED_TRACE(args[0]);
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
    EXPECT_NE(run.out.find("\"standard\": \"TEMA\",\n  \"checks\": ["), std::string::npos);
    const std::string check = std::string("{\"id\": \"") + c.id + "\", \"passed\": " + (c.passed ? "true" : "false");
    const size_t at = run.out.find(check);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_NE(line.find("\"message\": \"" + c.message + "\"}"), std::string::npos) << line;
  }
}

TEST(TemaChecks, TheStandardIsAnOptionOfItsOwnWords) {
  // GB 151 is the default and its summary says nothing of a standard.
  const test::CliRun gb151 = test::RunCli({"--standard", "gb151", "--json"});
  EXPECT_EQ(gb151.out, test::RunCli({"--json"}).out);
  EXPECT_EQ(gb151.out.find("\"standard\""), std::string::npos);
  const test::CliRun other = test::RunCli({"--standard", "asme"});
  EXPECT_EQ(other.status, cli::kExitFailure);
  EXPECT_NE(other.err.find("invalid value for --standard: 'asme' (expected gb151 or tema)"), std::string::npos) << other.err;
  // A square pitch whose ligament is TEMA's quarter inch: short of GB 151's 6.4 mm only.
  const std::vector<std::string> cleaned = {"--d0", "19", "--Pt", "25.35", "--pattern", "square", "--mechanical-cleaning",
                                            "--strict"};
  EXPECT_EQ(test::RunCli(cleaned).status, cli::kExitChecksFailed);
  std::vector<std::string> underTema = cleaned;
  underTema.insert(underTema.end(), {"--standard", "tema"});
  EXPECT_EQ(test::RunCli(underTema).status, cli::kExitSuccess);
}

// Under TEMA an unset ss is half the bundle-to-shell practice clearance of the bundle's head, and a
// U-tube bundle bends to TEMA's practice radius; a typed ss stays as typed.
TEST(TemaChecks, TheLayoutTakesTemasClearanceAndBendRadius) {
  const struct {
    std::vector<std::string> args;
    std::string ss;  // as the summary writes it
    std::string gb151Ss;
  } cases[] = {
      {{}, "35", "22.5"},                                  // split ring: (40 + 50 · 600/1000) / 2
      {{"--Ds", "1500"}, "45", "23.5"},                    // beyond the chart's last point
      {{"--head", "fixed"}, "6.9", "6.25"},                // (12 + 3 · 600/1000) / 2
      {{"--pass", "2", "--u-tube"}, "6.9", "22.5"},        // a U-tube bundle's own curve
      {{"--ss", "10"}, "10", "10"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--json", "--decimal-separator", "."});
    SCOPED_TRACE(args[0]);
    EXPECT_NE(test::RunCli(args).out.find("\"ss\": " + c.gb151Ss + ",\n"), std::string::npos);
    args.insert(args.end(), {"--standard", "tema"});
    const std::string out = test::RunCli(args).out;
    EXPECT_NE(out.find("\"ss\": " + c.ss + ",\n"), std::string::npos) << out.substr(0, 200);
  }
  const std::string uTubes = test::RunCli({"--pass", "2", "--u-tube", "--standard", "tema", "--json"}).out;
  EXPECT_NE(uTubes.find("{\"id\": \"u-bend\", \"passed\": true, \"count\": 0, \"worst\": 37.5,"), std::string::npos);
}

// The TEMA texts are whole sentences translated as such.
TEST(TemaChecks, EnglishSaysTheSameOfTema) {
  SetLanguage(Language::kEnglish);  // as ruvo-cli's main sets it for --lang en
  const test::CliRun run = test::RunCli({"--lang", "en", "--standard", "tema", "--json", "--decimal-separator", "."});
  SetLanguage(Language::kChinese);  // what every other test expects
  EXPECT_NE(run.out.find("\"message\": \"Pitch 32 mm is not below TEMA's minimum pitch 31.25 mm (RCB-7.22: 1.25·d0 = "
                         "31.25 mm; d0 + 2 = 27 mm)\"}"),
            std::string::npos)
      << run.out;
}

// Under TEMA the rule places RCB-4.71's rods for the shell, whatever the tubes (GB 151 would place
// Ø12 mm rods for d0 < 25), and the tie-rods check passes on that placement; the holes are TEMA's.
TEST(TemaChecks, AutoTieRodsAreRcb471sAndPassTheirCheck) {
  const struct {
    const char* Ds;    // mm: 8, 20, 40 and 60 in
    double rod;        // mm: 3/8 and 1/2 in, converted as the reader does
    int count;
    const char* thread;  // the drilling list's
  } cases[] = {
      {"203.2", 0.375 * 25.4, 4, "3/8-16 UNC"}, {"508", 0.375 * 25.4, 6, "3/8-16 UNC"},
      {"1016", 0.5 * 25.4, 8, "1/2-13 UNC"},    {"1524", 0.5 * 25.4, 10, "1/2-13 UNC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ds);
    TubeSheetEdits edits;
    edits.components.tieRods = TieRodRequest{};
    const BuiltLayout built = BuildTubeSheet(BaseLayout(test::LayOut({.Ds = c.Ds, .d0 = "19.05", .Pt = "23.8125"})),
                                             edits, standards::Standard::Tema);
    EXPECT_EQ(built.tieRodDiameter, c.rod);
    EXPECT_EQ(built.counts.tieRods, c.count);
    EXPECT_EQ(TieRodThreadOf(built).unifiedName, c.thread);
    ASSERT_TRUE(built.tubeHole);
    EXPECT_DOUBLE_EQ(built.tubeHole->diameter, 0.76 * 25.4);  // RCB-7.21's standard fit for 3/4 in
    const std::vector<CheckResult> results = RunChecks(built, standards::Standard::Tema);
    const auto tieRods = std::find_if(results.begin(), results.end(), [](const CheckResult& r) { return r.id == "tie-rods"; });
    ASSERT_NE(tieRods, results.end());
    EXPECT_TRUE(tieRods->passed) << tieRods->message;
  }
  // The same sheet under GB 151 keeps GB 151's rods.
  TubeSheetEdits edits;
  edits.components.tieRods = TieRodRequest{};
  const BuiltLayout gb151 = BuildTubeSheet(BaseLayout(test::LayOut({.Ds = "1016", .d0 = "19.05", .Pt = "23.8125"})), edits);
  EXPECT_EQ(gb151.tieRodDiameter, 12);
  EXPECT_EQ(TieRodThreadOf(gb151).unifiedName, "");
}

// The design file keeps the choice: --save-design writes it, --design reads it, an option beside wins.
TEST(TemaChecks, TheDesignFileKeepsTheStandard) {
  const test::ScratchFolder folder;
  const std::string path = folder / "tema.ruvo";
  ASSERT_EQ(test::RunCli({"--standard", "tema", "--save-design", path}).status, cli::kExitSuccess);
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\"version\": 4,"), std::string::npos);
  EXPECT_NE(text.str().find("\"standard\": \"tema\""), std::string::npos);
  EXPECT_NE(test::RunCli({"--design", path, "--json"}).out.find("\"standard\": \"TEMA\""), std::string::npos);
  EXPECT_EQ(test::RunCli({"--design", path, "--standard", "gb151", "--json"}).out, test::RunCli({"--json"}).out);
}

}  // namespace
}  // namespace ruvo::checks
