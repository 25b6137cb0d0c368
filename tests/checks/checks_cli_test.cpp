// The checks on ruvo-cli: the JSON's checks, the failed ones on standard error, --strict's status.
#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

TEST(ChecksCli, JsonListsEveryCheckLast) {
  const test::CliRun run = test::RunCli({"--Ds", "1780", "--head", "fixed", "--pass", "6", "--json", "--decimal-separator", "."});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("\"partitionOffset\": 0,\n  \"checks\": [\n    {\"id\": \"limit-circle\", \"passed\": false, "
                         "\"count\": 4, \"worst\": 1.548"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"message\": \"4 个管孔超出限定圆 (半径 883.75 mm)，最多超出 1.548 mm\"}"), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 7), "\n  ]\n}\n");
  EXPECT_NE(run.err.find("校核未通过 limit-circle (限定圆): 4 个管孔超出限定圆 (半径 883.75 mm)，最多超出 1.548 mm\n"),
            std::string::npos)
      << run.err;
}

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
  };
  for (const auto& c : cases) {
    const test::CliRun run = test::RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1] << "\n" << run.err;
  }
  EXPECT_EQ(test::RunCli({"--strict"}).err, "");
}

TEST(ChecksCli, ExactLimitLaysOutAgainstTheTrueCircle) {
  const test::CliRun run =
      test::RunCli({"--Ds", "1780", "--head", "fixed", "--pass", "6", "--exact-limit", "--json", "--decimal-separator", "."});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("\"限定园直径:1767.5 (精确)\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"id\": \"limit-circle\", \"passed\": true, \"count\": 0, "), std::string::npos);
  EXPECT_EQ(run.err.find("limit-circle"), std::string::npos) << run.err;
}

TEST(ChecksCli, ExactTableCountsTouchingTubes) {
  const test::CliRun run = test::RunCli({"table", "--exact", "--Ds-list", "846", "--ss", "20", "--d0", "38", "--Pt", "48",
                                         "--passes", "1"});
  ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
  EXPECT_NE(run.out.find("\n846,241\r\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ruvo
