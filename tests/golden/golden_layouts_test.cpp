// Whole outputs of worked layouts, byte for byte: the trace of every drawing call, the AutoCAD
// script and the JSON summary, and for some the DXF drawing and the drilling list. After a reviewed
// change to any of them, refresh the files with
//   RUVO_REFRESH_GOLDEN=1 build/tests/golden/ruvo_golden_tests
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/scratch_folder.h"

namespace ruvo {
namespace {

struct GoldenLayout {
  const char* name;
  std::vector<std::string> args;
  bool files = false;  // the DXF drawing and the drilling list too
};

const GoldenLayout kLayouts[] = {
    {"default", {}},
    {"pass-6", {"--pass", "6"}},
    {"pass-8-2", {"--pass", "8-2"}},
    // A square layout whose main lane is never met.
    {"pass-4-3-square", {"--pass", "4-3", "--pattern", "square", "--Pt", "43.5"}},
    {"pass-12-shifted", {"--pass", "12", "--Ds", "1200", "--d0", "19", "--Pt", "25", "--rotated",
                         "--offset", "-0.03", "--scale", "7"}},
    {"fixed-head-straddled", {"--head", "fixed", "--pass", "2-2", "--straddle", "--Ds", "640", "--bs", "8"}},
    // Small enough to read: two passes of turned triangles.
    {"small-2-rotated", {"--Ds", "300", "--pass", "2", "--rotated"}, true},
    // The same shell as a U-tube bundle bent no tighter than 40 mm: the bend lane, the pairs' numbers.
    {"small-2-u-tube", {"--Ds", "300", "--pass", "2", "--rotated", "--u-tube", "--bend-radius", "40"}, true},
};

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Where two texts first differ: "line 12: expected <...>, got <...>".
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream want(expected), got(actual);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(want, a));
    const bool moreB = static_cast<bool>(std::getline(got, b));
    if (!moreA && !moreB) return "the same lines, other line ends";
    if (!moreA || !moreB || a != b) {
      return "line " + std::to_string(line) + ": expected " + (moreA ? "<" + a + ">" : "the end") + ", got " +
             (moreB ? "<" + b + ">" : "the end");
    }
  }
}

class GoldenLayouts : public ::testing::TestWithParam<GoldenLayout> {};

TEST_P(GoldenLayouts, OutputsAsRecorded) {
  const GoldenLayout& layout = GetParam();
  const std::filesystem::path folder = RUVO_GOLDEN_DIR;
  const test::ScratchFolder scratch;
  std::vector<std::string> args = layout.args;
  args.insert(args.end(), {"--decimal-separator", ".", "--json", "--trace", scratch / "trace", "--scr", scratch / "script"});
  if (layout.files) args.insert(args.end(), {"--dxf", scratch / "dxf", "--csv", scratch / "csv"});
  const test::CliRun run = test::RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string base = layout.name;
  std::vector<std::pair<std::string, std::string>> outputs = {
      {base + ".trace", Read(scratch / "trace")},
      {base + ".scr", Read(scratch / "script")},
      {base + ".json", run.out},
  };
  if (layout.files) {
    outputs.emplace_back(base + ".dxf", Read(scratch / "dxf"));
    outputs.emplace_back(base + ".csv", Read(scratch / "csv"));
  }
  for (const auto& [file, bytes] : outputs) {
    if (std::getenv("RUVO_REFRESH_GOLDEN") != nullptr) {
      std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
      continue;
    }
    const std::string expected = Read(folder / file);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << file;
    EXPECT_TRUE(bytes == expected) << file << " differs from its golden file at " << FirstDifference(expected, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Worked, GoldenLayouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<GoldenLayout>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace ruvo
