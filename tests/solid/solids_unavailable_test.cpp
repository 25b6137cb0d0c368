// A build without Open CASCADE refuses --step with its reason and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "export_test_support.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

TEST(SolidsUnavailable, StepIsRefusedWithItsReason) {
  const test::ScratchFolder folder;
  const test::CliRun run = test::RunCli({"--step", folder / "s.step", "--sheet-thickness", "60"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Open CASCADE"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "s.step"));
}

}  // namespace
}  // namespace ruvo
