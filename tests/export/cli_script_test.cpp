// ruvo-cli --scr, --scale and --trace: the files of the layout just made, their failures with exit 2,
// and exit 3 when no tube fits and no script is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "export_test_support.h"

namespace ruvo {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::ScriptLines;
using test::WriteBytes;

using test::CliRun;
using test::RunCli;

TEST(CliScript, WritesTheLayoutsScriptAtTheScale) {
  ScratchFolder folder;
  const CliRun one = RunCli({"--scr", folder / "one.scr"});
  ASSERT_EQ(one.status, 0) << one.err;
  const std::vector<std::string> lines = ScriptLines(ReadBytes(folder / "one.scr"));
  ASSERT_EQ(lines.size(), 482u);
  EXPECT_EQ(lines[0], "osmode 16399");
  EXPECT_EQ(lines[1], "_circle 400,400,0.00 400");
  EXPECT_NE(one.out.find("布管数:475"), std::string::npos);  // the legend still goes to stdout

  struct Case {
    std::vector<std::string> args;
    const char* shellLine;
  };
  const Case cases[] = {
      {{"--scale", "2"}, "_circle 200,200,0.00 200"},
      {{"--scale=400"}, "_circle 1,1,0.00 1"},
      {{"--scale", " 2.5e0 "}, "_circle 160,160,0.00 160"},
      // The separator applies to reading the scale; the script keeps its points.
      {{"--decimal-separator", ",", "--scale", "2,5"}, "_circle 160,160,0.00 160"},
      {{"--Ds", "600", "--scale", "7"},
       "_circle 42.8571428571429,42.8571428571429,0.00 42.8571428571429"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--scr", folder / "scaled.scr"});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ScriptLines(ReadBytes(folder / "scaled.scr"))[1], c.shellLine) << c.args.back();
  }
}

TEST(CliScript, RefusalsExitTwoAndTouchNoFile) {
  ScratchFolder folder;
  WriteBytes(folder / "old.scr", "earlier\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--scale", "0", "--scr", folder / "old.scr"}, "比例不能为 0.\n"},
      {{"--scale", "0", "--scr", folder / "new.scr"}, "比例不能为 0.\n"},
      {{"--scale", "abc", "--scr", folder / "old.scr"}, "'abc' is not a valid floating point value.\n"},
      {{"--scale", "", "--scr", folder / "new.scr"}, "'' is not a valid floating point value.\n"},
      {{"--scale", "1,5", "--scr", folder / "new.scr"}, "'1,5' is not a valid floating point value.\n"},
      {{"--scr", folder / "missing/new.scr"},
       "ruvo-cli: cannot write the script to " + folder / "missing/new.scr" + ": File not found.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--decimal-separator", "."});
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(ReadBytes(folder / "old.scr"), "earlier\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.scr"});
}

// Without root, so that a writer that wrongly renamed over a device could not replace /dev/full.
TEST(CliScript, FullDeviceExitsTwoWithDiskFull) {
  EXPECT_EXIT(
      {
        test::DropRoot();
        const CliRun run = RunCli({"--scr", "/dev/full"});
        std::fputs(run.err.c_str(), stderr);
        std::exit(run.status);
      },
      ::testing::ExitedWithCode(2), "^ruvo-cli: cannot write the script to /dev/full: Disk full\\.\n$");
}

TEST(CliScript, FailedRewriteExitsTwoAndKeepsTheEarlierFile) {
  ScratchFolder folder;
  const std::string target = folder / "old.scr";
  WriteBytes(target, "earlier\r\n");
  EXPECT_EXIT(
      {
        test::LimitFileSize(4096);
        const CliRun run = RunCli({"--scr", target});
        std::fputs(run.err.c_str(), stderr);
        std::exit(run.status);
      },
      ::testing::ExitedWithCode(2), "I/O error 27 \\(File too large\\)\\.");
  EXPECT_EQ(ReadBytes(target), "earlier\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.scr"});
}

// No tube fits: no script is written, an earlier one stays (it belongs to another layout), and the
// status tells a batch job so; the summary is still printed. The scale is checked first, with the
// options, so a scale its rule refuses is refused before any layout.
TEST(CliScript, NoTubeExitsThreeAndWritesNothing) {
  ScratchFolder folder;
  WriteBytes(folder / "s.scr", "earlier\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"--Ds", "40", "--scr", folder / "s.scr"}, 3,
       "ruvo-cli: no tube fits the layout, so no script was written to " + folder / "s.scr" + "\n"},
      {{"--Ds", "40", "--scale", "0", "--scr", folder / "x.scr"}, 2, "比例不能为 0.\n"},
      {{"--Ds", "40", "--scale", "abc", "--scr", folder / "x.scr"}, 2,
       "'abc' is not a valid floating point value.\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out.find("布管数:0") != std::string::npos, c.status == 3) << run.out;
  }
  EXPECT_EQ(ReadBytes(folder / "s.scr"), "earlier\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"s.scr"});
}

// The trace is replaced as the script is: a write that fails part-way leaves the earlier trace whole.
TEST(CliScript, FailedTraceKeepsTheEarlierTrace) {
  ScratchFolder folder;
  const std::string target = folder / "trace.txt";
  WriteBytes(target, "earlier\n");
  EXPECT_EXIT(
      {
        test::LimitFileSize(4096);
        const CliRun run = RunCli({"--trace", target});
        std::fputs(run.err.c_str(), stderr);
        std::exit(run.status);
      },
      ::testing::ExitedWithCode(2), "^ruvo-cli: cannot write the trace to .*trace.txt: I/O error 27 \\(File too large\\)\\.\n$");
  EXPECT_EQ(ReadBytes(target), "earlier\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"trace.txt"});
}

}  // namespace
}  // namespace ruvo
