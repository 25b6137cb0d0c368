// The bounded values that ruvo-cli's options and a design file's keys both set: each value is refused
// on the command line and in a design file alike (the file's refusal naming the file and the key),
// and a value at a bound is taken by both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/design_file.h"
#include "export/export_test_support.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

using test::RunCli;
using test::ScratchFolder;
using test::WriteBytes;

struct BoundedValue {
  std::string option;  // as on the command line
  std::string text;    // its value there
  std::string key;     // the design file's key
  std::string json;    // the same value in the file: the document's members that set it
};

const std::vector<BoundedValue>& Refused() {
  static const std::vector<BoundedValue> cases = {
      {"--tie-rods", "10001", "tubeSheet.tieRods.count", R"("tubeSheet": {"tieRods": {"count": 10001}})"},
      {"--tie-rods", "1000000000", "tubeSheet.tieRods.count", R"("tubeSheet": {"tieRods": {"count": 1000000000}})"},
      {"--tie-rods", "-1", "tubeSheet.tieRods.count", R"("tubeSheet": {"tieRods": {"count": -1}})"},
      {"--dummy-tubes", "1", "tubeSheet.dummyTubes.pitches", R"("tubeSheet": {"dummyTubes": {"pitches": 1}})"},
      {"--dummy-tubes", "3", "tubeSheet.dummyTubes.pitches", R"("tubeSheet": {"dummyTubes": {"pitches": 3}})"},
      {"--dummy-tubes", "7", "tubeSheet.dummyTubes.pitches", R"("tubeSheet": {"dummyTubes": {"pitches": 7}})"},
      {"--dummy-tubes", "1000000000", "tubeSheet.dummyTubes.pitches",
       R"("tubeSheet": {"dummyTubes": {"pitches": 1000000000}})"},
      {"--impingement", "0", "tubeSheet.impingement.nozzle", R"("tubeSheet": {"impingement": {"nozzle": 0}})"},
      {"--impingement", "-200", "tubeSheet.impingement.nozzle", R"("tubeSheet": {"impingement": {"nozzle": -200}})"},
      {"--target-tubes", "-1", "tubeSheet.targetTubes", R"("tubeSheet": {"targetTubes": -1})"},
      {"--scale", "0", "scriptScale", R"("scriptScale": "0")"},
      {"--scale", "-1", "scriptScale", R"("scriptScale": "-1")"},
      {"--scale", "1e-300", "scriptScale", R"("scriptScale": "1e-300")"},
      {"--scale", "0.0009", "scriptScale", R"("scriptScale": "0.0009")"},
      {"--scale", "1000001", "scriptScale", R"("scriptScale": "1000001")"},
      {"--scale", "abc", "scriptScale", R"("scriptScale": "abc")"},
      {"--decimal-separator", "1", "decimalSeparator", R"("decimalSeparator": "1")"},
      {"--decimal-separator", ";", "decimalSeparator", R"("decimalSeparator": ";")"},
      {"--baffle-cut", "14.9", "tubeSheet.baffles.cutPercent", R"("tubeSheet": {"baffles": {"cutPercent": 14.9}})"},
      {"--baffle-cut", "46", "tubeSheet.baffles.cutPercent", R"("tubeSheet": {"baffles": {"cutPercent": 46}})"},
      {"--baffle-spacing", "9", "tubeSheet.baffles.spacing", R"("tubeSheet": {"baffles": {"spacing": 9}})"},
      {"--baffle-spacing", "-500", "tubeSheet.baffles.spacing", R"("tubeSheet": {"baffles": {"spacing": -500}})"},
      {"--sealing-strips", "51", "tubeSheet.sealingStrips.pairs", R"("tubeSheet": {"sealingStrips": {"pairs": 51}})"},
      {"--sealing-strips", "-1", "tubeSheet.sealingStrips.pairs", R"("tubeSheet": {"sealingStrips": {"pairs": -1}})"},
  };
  return cases;
}

std::string DesignWith(const std::string& json) {
  return R"({"format": "ruvo-design", "version": 3, )" + json + "}";
}

TEST(BoundedValues, RefusedOnTheCommandLineAndInADesignFile) {
  ScratchFolder folder;
  const std::string file = folder / "design.ruvo";
  for (const BoundedValue& c : Refused()) {
    SCOPED_TRACE(c.option + " " + c.text);
    const test::CliRun option = RunCli({c.option, c.text});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    EXPECT_FALSE(option.err.empty());

    WriteBytes(file, DesignWith(c.json));
    const test::CliRun design = RunCli({"--design", file});
    EXPECT_EQ(design.status, 2);
    EXPECT_EQ(design.out, "");
    const std::string named = "无法打开设计文件 \"" + file + "\"：" + c.key + " ";
    EXPECT_EQ(design.err.substr(0, named.size()), named) << design.err;
  }
}

// The command line's messages: a malformed option's with the usage, the script scale's as the window
// gives them when it writes the script.
TEST(BoundedValues, TheCommandLineSaysWhatItExpects) {
  const struct {
    std::vector<std::string> args;
    std::string err;  // the first line
  } cases[] = {
      {{"--tie-rods", "10001"}, "ruvo-cli: invalid value for --tie-rods: '10001' (expected auto or a number of tie rods)"},
      {{"--dummy-tubes", "3"},
       "ruvo-cli: invalid value for --dummy-tubes: '3' (expected auto or the pitches between dummy tubes, 4 to 6)"},
      {{"--decimal-separator", "1"}, "ruvo-cli: invalid value for --decimal-separator: '1' (expected . or ,)"},
      {{"--scale", "0"}, "比例不能为 0."},
      {{"--scale", "-1"}, "比例应为 0.001 到 1000000 之间的数."},
      {{"--scale", "abc"}, "'abc' is not a valid floating point value."},
      // The scale is read with the separator, wherever that is given.
      {{"--scale", "2,5"}, "'2,5' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    const test::CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err);
  }
}

TEST(BoundedValues, ValuesAtTheBoundsAreTakenByBoth) {
  ScratchFolder folder;
  const std::string file = folder / "design.ruvo";
  const BoundedValue taken[] = {
      {"--tie-rods", "10000", "", R"("tubeSheet": {"tieRods": {"count": 10000}})"},
      {"--tie-rods", "auto", "", R"("tubeSheet": {"tieRods": {"count": 0}})"},
      {"--dummy-tubes", "4", "", R"("tubeSheet": {"dummyTubes": {"pitches": 4}})"},
      {"--dummy-tubes", "6", "", R"("tubeSheet": {"dummyTubes": {"pitches": 6}})"},
      {"--scale", "0.001", "", R"("scriptScale": "0.001")"},
      {"--scale", "1e6", "", R"("scriptScale": "1e6")"},
      {"--decimal-separator", ",", "", R"("decimalSeparator": ",")"},
      {"--baffle-cut", "15", "", R"("tubeSheet": {"baffles": {"cutPercent": 15}})"},
      {"--baffle-cut", "45,vertical", "", R"("tubeSheet": {"baffles": {"cutPercent": 45, "orientation": "vertical"}})"},
      {"--baffle-spacing", "10", "", R"("tubeSheet": {"baffles": {"spacing": 10}})"},
      {"--baffle-spacing", "100000", "", R"("tubeSheet": {"baffles": {"spacing": 100000}})"},
      {"--sealing-strips", "50", "", R"("tubeSheet": {"sealingStrips": {"pairs": 50}})"},
      {"--sealing-strips", "auto", "", R"("tubeSheet": {"sealingStrips": {"pairs": 0}})"},
  };
  for (const BoundedValue& c : taken) {
    SCOPED_TRACE(c.option + " " + c.text);
    EXPECT_EQ(RunCli({c.option, c.text, "--json"}).status, 0);
    WriteBytes(file, DesignWith(c.json));
    const test::CliRun design = RunCli({"--design", file, "--json"});
    EXPECT_EQ(design.status, 0) << design.err;
  }
  // Two separators as the command line gives them: the scale is read with the design's.
  WriteBytes(file, DesignWith(R"("decimalSeparator": ",", "scriptScale": "2,5")"));
  EXPECT_EQ(RunCli({"--design", file, "--json"}).status, 0);
}

// What the reader refuses is never written: a saved design opens again.
TEST(BoundedValues, ADesignOutOfBoundsIsNotWritten) {
  ScratchFolder folder;
  Design design;
  design.scriptScale = "-1";
  try {
    WriteDesignFile(folder / "a.ruvo", design);
    ADD_FAILURE() << "written";
  } catch (const DesignFileError& error) {
    EXPECT_STREQ(error.what(), ("无法保存设计文件 \"" + (folder / "a.ruvo") +
                                "\"：scriptScale 应为 0.001 到 1000000 之间的数（比例 1 : N 的 N）")
                                   .c_str());
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ruvo
