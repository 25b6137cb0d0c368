// The checks on ruvo-cli: the JSON's checks, the failed ones on standard error, --strict's status.
#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

// The last member of the JSON is the checks array, right after tieRodDiameter. The same failure
// text reaches standard error with a prefix naming the check's id and title. With Ds 1780, a fixed
// head and 6 passes, four holes pass the 883.75 mm limit radius by up to 1.548 mm.
TEST(ChecksCli, JsonListsEveryCheckLast) {
  // A dot as decimal separator lets the expected numbers be written with dots.
  const test::CliRun run = test::RunCli({"--Ds", "1780", "--head", "fixed", "--pass", "6", "--json", "--decimal-separator", "."});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("\"tieRodDiameter\": 16,\n  \"checks\": [\n    {\"id\": \"limit-circle\", \"passed\": false, "
                         "\"count\": 4, \"worst\": 1.548"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"message\": \"4 个管孔超出限定圆 (半径 883.75 mm)，最多超出 1.548 mm\"}"), std::string::npos);
  // The output must close the checks array and then the object, so nothing follows the checks.
  EXPECT_EQ(run.out.substr(run.out.size() - 7), "\n  ]\n}\n");
  EXPECT_NE(run.err.find("校核未通过 limit-circle (限定圆): 4 个管孔超出限定圆 (半径 883.75 mm)，最多超出 1.548 mm\n"),
            std::string::npos)
      << run.err;
}

// --strict changes the status only when a check fails. The same crowded 6-3 layout exits
// successfully without --strict.
TEST(ChecksCli, StrictTurnsAFailedCheckIntoItsOwnStatus) {
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"--pass", "6-3"}, cli::kExitSuccess},
      {{"--pass", "6-3", "--strict"}, cli::kExitChecksFailed},
      {{"--Pt", "20", "--strict"}, cli::kExitChecksFailed},
      {{"--strict"}, cli::kExitSuccess},
      {{"--Ds", "1780", "--head", "fixed", "--pass", "6", "--strict"}, cli::kExitChecksFailed},
      {{"--Ds", "1780", "--head", "fixed", "--pass", "6", "--exact-limit", "--strict"}, cli::kExitSuccess},
      {{"--Ds", "x", "--strict"}, cli::kExitFailure},  // the input's own status comes first
      // The tube sheet as built is checked: fewer tie rods than GB 151's number fail.
      {{"--tie-rods", "4", "--strict"}, cli::kExitChecksFailed},
      {{"--tie-rods", "auto", "--impingement", "200", "--strict"}, cli::kExitSuccess},
      // A square pitch cleaned mechanically needs its ligament: 6 mm is short of 6.4.
      {{"--d0", "19", "--Pt", "25", "--pattern", "square", "--strict"}, cli::kExitSuccess},
      {{"--d0", "19", "--Pt", "25", "--pattern", "square", "--mechanical-cleaning", "--strict"}, cli::kExitChecksFailed},
      // A stream that needs an impingement plate.
      {{"--nozzle-rho-v2", "3000", "--strict"}, cli::kExitChecksFailed},
      {{"--nozzle-rho-v2", "3000", "--impingement", "200", "--nozzle-od", "219.1", "--strict"}, cli::kExitSuccess},
      {{"--nozzle-fluid", "two-phase", "--strict"}, cli::kExitChecksFailed},
  };
  for (const auto& c : cases) {
    const test::CliRun run = test::RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1] << "\n" << run.err;
  }
  // A passing run under --strict writes nothing to standard error.
  EXPECT_EQ(test::RunCli({"--strict"}).err, "");
  // A failed check is reported on standard error even without --strict. Here 4 rods fall short of
  // GB 151's 6 of 16 mm.
  EXPECT_NE(test::RunCli({"--tie-rods", "4"}).err.find("校核未通过 tie-rods (拉杆): 拉杆 4 根 ⌀16 mm，少于 GB 151 的 6 根 ⌀16 mm\n"),
            std::string::npos);
}

TEST(ChecksCli, TheNozzlesOptionsAndTheirRefusals) {
  const test::CliRun sized = test::RunCli({"--Ds", "1000", "--impingement", "200,bottom", "--nozzle-od", "219.1", "--json",
                                           "--decimal-separator", "."});
  ASSERT_EQ(sized.status, cli::kExitSuccess) << sized.err;
  // The plate side of 269.1 mm equals the nozzle outside diameter of 219.1 plus 50, and the check
  // accepts the equal case.
  EXPECT_NE(sized.out.find("\"message\": \"防冲板边长 269.1 mm 不小于接管外径 + 50 = 269.1 mm，"), std::string::npos) << sized.out;
  const struct {
    std::vector<std::string> args;
    const char* error;
  } refused[] = {
      {{"--nozzle-od", "219.1"}, "ruvo-cli: --nozzle-od needs --impingement\n"},
      {{"--impingement", "200", "--nozzle-od", "150"}, "ruvo-cli: --nozzle-od is below the nozzle's bore given with --impingement\n"},
      {{"--nozzle-od", "0"}, "ruvo-cli: invalid value for --nozzle-od: '0'"},
      {{"--nozzle-rho-v2", "-1"}, "ruvo-cli: invalid value for --nozzle-rho-v2: '-1'"},
      {{"--nozzle-fluid", "steam"}, "ruvo-cli: invalid value for --nozzle-fluid: 'steam' (expected clean, liquid or two-phase)"},
  };
  for (const auto& c : refused) {
    const test::CliRun run = test::RunCli(c.args);
    EXPECT_EQ(run.status, cli::kExitFailure) << c.args[0];
    // rfind with a start of 0 is a prefix test. Standard error only has to begin with the expected
    // text, so messages that carry more after the quoted value still match.
    EXPECT_EQ(run.err.rfind(c.error, 0), 0u) << run.err;
  }
}

// The exact limit diameter is 1780 - 2 × 6.25 = 1767.5. The legend marks it as exact, the check
// passes, and nothing about limit-circle reaches standard error.
TEST(ChecksCli, ExactLimitLaysOutAgainstTheTrueCircle) {
  const test::CliRun run =
      test::RunCli({"--Ds", "1780", "--head", "fixed", "--pass", "6", "--exact-limit", "--json", "--decimal-separator", "."});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("\"限定园直径:1767.5 (精确)\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"id\": \"limit-circle\", \"passed\": true, \"count\": 0, "), std::string::npos);
  EXPECT_EQ(run.err.find("limit-circle"), std::string::npos) << run.err;
}

// Ds 846, ss 20 and d0 38 leave 846/2 - 20 - 19 = 384 mm, which is exactly 8 pitches of 48. The
// touching end tubes therefore count toward 241.
TEST(ChecksCli, ExactTableCountsTouchingTubes) {
  const test::CliRun run = test::RunCli({"table", "--exact", "--Ds-list", "846", "--ss", "20", "--d0", "38", "--Pt", "48",
                                         "--passes", "1"});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  // Each CSV row ends in \r\n, and the leading \n makes sure the row starts at 846.
  EXPECT_NE(run.out.find("\n846,241\r\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ruvo
