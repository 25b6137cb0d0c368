// The checks of a layout asked in inches: the same findings, every length of their messages and of
// the JSON's worst values in inches; in mm the messages as they always were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "built/base_layout.h"
#include "built/built_layout.h"
#include "checks/check_text.h"
#include "checks/layout_checks.h"
#include "cli/cli_options.h"
#include "cli/tube_sheet_options.h"
#include "engine/layout.h"
#include "support/cli_runner.h"

namespace ruvo::checks {
namespace {

using Args = std::vector<std::string>;

const Args kIssueInches = {"--units", "in", "--d0", "0.75", "--Pt", "0.9375", "--Ds", "23.25"};

Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The tube sheet ruvo-cli builds of `args`, and its rule set.
struct Sheet {
  BuiltLayout built;
  standards::Standard standard;
};

Sheet SheetOf(const Args& args) {
  const cli::CliOptions options = cli::ParseCommandLine(args);
  const LayoutResult layout = LayoutTubes(cli::ReadLayoutRequest(options, '.'));
  BuiltLayout built = options.tubeSheet.any()
                          ? BuildTubeSheet(BaseLayout(layout), cli::EditsOf(options.tubeSheet, layout, DrillingPath::Rows))
                          : UneditedTubeSheet(layout);
  return {std::move(built), options.standard};
}

int Occurrences(std::string_view text, std::string_view word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Layouts whose checks name many lengths, failing and passing, under both rule sets.
const Args kLayouts[] = {
    With(kIssueInches, {"--Pt", "0.8"}),
    With(kIssueInches, {"--pass", "4", "--tie-rods", "auto", "--impingement", "8", "--nozzle-od", "8.625"}),
    With(kIssueInches, {"--standard", "tema", "--pass", "2", "--u-tube", "--bend-radius", "0.5", "--tie-rods", "2"}),
    With(kIssueInches, {"--standard", "tema", "--pattern", "square", "--mechanical-cleaning", "--pass", "4",
                        "--dummy-tubes", "auto", "--baffle-cut", "25"}),
    With(kIssueInches, {"--Ds", "70", "--head", "fixed", "--pass", "6", "--nozzle-rho-v2", "3000"}),
    With(kIssueInches, {"--Ds", "10", "--pass", "4", "--dummy-tubes", "6", "--baffle-cut", "45"}),  // lanes with no room
};

// The findings do not depend on the unit; each length a message gives in mm it gives in inches.
TEST(InchChecks, TheSameFindingsWithEveryLengthInInches) {
  for (const Args& args : kLayouts) {
    const Sheet sheet = SheetOf(args);
    const std::vector<CheckResult> mm = RunChecks(sheet.built, sheet.standard);
    const std::vector<CheckResult> inches = RunChecks(sheet.built, sheet.standard, LengthUnit::Inch);
    ASSERT_EQ(inches.size(), mm.size());
    for (size_t i = 0; i < mm.size(); ++i) {
      const std::string& id = mm[i].id;
      EXPECT_EQ(inches[i].id, id);
      EXPECT_EQ(inches[i].passed, mm[i].passed) << id;
      EXPECT_EQ(inches[i].count, mm[i].count) << id;
      EXPECT_EQ(inches[i].worst, mm[i].worst) << id;  // the results' numbers stay in mm
      EXPECT_EQ(inches[i].holes, mm[i].holes) << id;
      EXPECT_EQ(Occurrences(inches[i].message, " mm"), 0) << inches[i].message;
      // TEMA's nominal shell is in inches in both.
      EXPECT_EQ(Occurrences(inches[i].message, " in") - Occurrences(mm[i].message, " in"), Occurrences(mm[i].message, " mm"))
          << mm[i].message << "\n" << inches[i].message;
    }
  }
}

const CheckResult& Find(const std::vector<CheckResult>& results, std::string_view id) {
  for (const CheckResult& r : results) {
    if (r.id == id) return r;
  }
  throw std::runtime_error("no check " + std::string(id));
}

TEST(InchChecks, MessagesAndWorstValuesInTheirWords) {
  const Sheet sheet = SheetOf(kLayouts[0]);
  const std::vector<CheckResult> inches = RunChecks(sheet.built, sheet.standard, LengthUnit::Inch);
  const CheckResult& minimum = Find(inches, "minimum-pitch");
  // GB 151's 1.25·d0 for a d0 off its table: 15/16 in; the 2 mm of the window's rule, 0.0787 in.
  EXPECT_EQ(minimum.message, "管心距 0.8 in 小于最小管心距 0.9375 in (GB 151 0.9375 in, d0 + 0.0787 = 0.8287 in)");
  EXPECT_EQ(WorstText(minimum, {LengthUnit::Inch, '.'}), "0.1375 in");
  EXPECT_EQ(WorstText(minimum, {LengthUnit::Millimetre, ','}), "3,492 mm");
  // Why a lane holds no dummy tube, as the tube sheet's notes say it.
  const Sheet narrow = SheetOf(kLayouts[5]);
  EXPECT_EQ(Find(RunChecks(narrow.built, narrow.standard, LengthUnit::Inch), "dummy-tubes").message,
            "没有挡管：x = 0 in 的分程通道放不下挡管：在折流板缺口之间、限定圆内、防冲板外，找不到与各管孔中心距不小于 d0 + "
            "0.0787 in 的位置");

  // The JSON: a worst length in inches, unrounded as the summary's other lengths; a count as it is.
  const test::CliRun run = test::RunCli(With(kLayouts[1], {"--json", "--decimal-separator", "."}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("{\"id\": \"tie-rods\", \"passed\": true, \"count\": 0, \"worst\": 0.47244094488189,"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("{\"id\": \"baffle-supports\", \"passed\": true, \"count\": 0, \"worst\": 4,"), std::string::npos);
  EXPECT_NE(run.out.find("逸流面积 57.1996 in² 不小于接管截面积 50.2655 in²，管孔离防冲板均不小于 bs = 0.3937 in\""),
            std::string::npos);
}

}  // namespace
}  // namespace ruvo::checks
