// Whole outputs of worked layouts, byte for byte: the trace of every drawing call and the AutoCAD
// script. After a reviewed change to either, refresh the files with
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

namespace ruvo {
namespace {

struct GoldenLayout {
  const char* name;
  std::vector<std::string> args;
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
};

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class GoldenLayouts : public ::testing::TestWithParam<GoldenLayout> {};

TEST_P(GoldenLayouts, TraceAndScriptAsRecorded) {
  const GoldenLayout& layout = GetParam();
  const std::filesystem::path folder = RUVO_GOLDEN_DIR;
  const std::filesystem::path scratch = ::testing::TempDir() + std::string("ruvo-golden-") + layout.name;
  std::filesystem::create_directories(scratch);
  std::vector<std::string> args = layout.args;
  args.insert(args.end(), {"--decimal-separator", ".", "--json", "--trace", (scratch / "trace").string(),
                           "--scr", (scratch / "script").string()});
  const test::CliRun run = test::RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;

  const std::string base = layout.name;
  const std::pair<std::string, std::string> outputs[] = {
      {base + ".trace", Read(scratch / "trace")},
      {base + ".scr", Read(scratch / "script")},
      {base + ".json", run.out},
  };
  std::filesystem::remove_all(scratch);
  for (const auto& [file, bytes] : outputs) {
    if (std::getenv("RUVO_REFRESH_GOLDEN") != nullptr) {
      std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
      continue;
    }
    const std::string expected = Read(folder / file);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << file;
    EXPECT_TRUE(bytes == expected) << file << " differs from its golden file";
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
