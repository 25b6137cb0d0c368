// One design, one story: for edited tube sheets the JSON's counts and area, the drilling list's rows,
// the DXF's holes by layer, the script's circles and the bend schedule agree with one another, and a
// design file read back with --design writes the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "export_test_support.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::RunCli;
using test::ScratchFolder;

// The number after "key": in the JSON summary (a flat key of ruvo-cli's output).
double JsonNumber(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\": ");
  if (at == std::string::npos) return NAN;
  return std::stod(json.substr(at + key.size() + 4));
}

// CIRCLE entities of an R12 DXF file by layer.
std::map<std::string, int> DxfCirclesByLayer(const std::string& dxf) {
  std::vector<std::string> lines;
  for (std::string& line : test::ScriptLines(dxf)) {
    const size_t first = line.find_first_not_of(' ');
    lines.push_back(first == std::string::npos ? "" : line.substr(first));
  }
  std::map<std::string, int> circles;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] != "0" || lines[i + 1] != "CIRCLE") continue;
    for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2) {
      if (lines[j] == "8") ++circles[lines[j + 1]];
    }
  }
  return circles;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
};

TEST(AsBuiltAgreement, EveryFileCountsTheSameHoles) {
  const std::vector<Case> cases = {
      {"unedited", {}},
      {"components and edits",
       {"--Ds", "1200", "--pass", "4", "--tie-rods", "auto", "--dummy-tubes", "auto", "--impingement", "200",
        "--hole", "1=plugged", "--hole", "7=removed"}},
      {"U-tubes with a tie rod and a plugged leg",
       {"--Ds", "600", "--d0", "25", "--Pt", "32", "--pass", "2", "--u-tube", "--bend-radius", "40", "--tie-rods",
        "auto", "--hole", "1=removed", "--hole", "5=plugged"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--tube-length", "6000", "--json", "--csv", folder / "h.csv", "--dxf", folder / "d.dxf",
                             "--scr", folder / "s.scr", "--save-design", folder / "a.ruvo"});
    const bool uTube = std::find(args.begin(), args.end(), "--u-tube") != args.end();
    if (uTube) args.insert(args.end(), {"--bends", folder / "b.csv"});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& json = run.out;

    std::map<std::string, int> kinds;
    const std::vector<std::string> rows = test::ScriptLines(ReadBytes(folder / "h.csv"));
    for (size_t i = 1; i < rows.size(); ++i) {
      const std::vector<std::string> f = test::Fields(rows[i]);
      ++kinds[f[f.size() - 3]];  // the kind, before the hole's diameter and tolerance
    }
    const size_t holeKinds = json.find("\"holeKinds\": ");
    ASSERT_NE(holeKinds, std::string::npos);
    const std::string kindText = json.substr(holeKinds, json.find('}', holeKinds) - holeKinds);
    const int tubes = static_cast<int>(JsonNumber(kindText, "tube"));
    EXPECT_EQ(kinds["tube"], tubes);
    EXPECT_EQ(kinds["tie-rod"], JsonNumber(kindText, "tie-rod"));
    EXPECT_EQ(kinds["plugged"], JsonNumber(kindText, "plugged"));
    EXPECT_EQ(JsonNumber(json, "tubeCount"), tubes);

    // The area of the tubes that carry fluid: L each, and the bends of U-tubes on top.
    if (!uTube) {
      EXPECT_NEAR(JsonNumber(json, "area"), std::numbers::pi * 0.025 * 6 * tubes, 1e-9);
    }

    const std::map<std::string, int> dxf = DxfCirclesByLayer(ReadBytes(folder / "d.dxf"));
    int dxfTubes = 0;
    for (const auto& [layer, count] : dxf) {
      if (layer.rfind("TUBES-P", 0) == 0) dxfTubes += count;
    }
    EXPECT_EQ(dxfTubes, tubes);
    EXPECT_EQ(dxf.count("TIE-RODS") ? dxf.at("TIE-RODS") : 0, kinds["tie-rod"]);
    EXPECT_EQ(dxf.count("PLUGGED") ? dxf.at("PLUGGED") : 0, kinds["plugged"]);
    const int dummies = static_cast<int>(JsonNumber(json, "dummyTubes"));
    EXPECT_EQ(dxf.count("DUMMY-TUBES") ? dxf.at("DUMMY-TUBES") : 0, dummies);

    int scriptCircles = 0;
    for (const std::string& line : test::ScriptLines(ReadBytes(folder / "s.scr"))) {
      scriptCircles += line.rfind("_circle ", 0) == 0;
    }
    EXPECT_EQ(scriptCircles, 2 + static_cast<int>(rows.size()) - 1 + dummies);

    if (uTube) {
      const std::vector<std::string> bends = test::ScriptLines(ReadBytes(folder / "b.csv"));
      EXPECT_EQ(std::stoi(test::Fields(bends.back())[2]), JsonNumber(json, "uTubes"));
    }

    // The design file written by the run lays out the same files.
    ScratchFolder again;
    std::vector<std::string> fromDesign = {"--design", folder / "a.ruvo", "--json", "--csv", again / "h.csv",
                                           "--dxf", again / "d.dxf", "--scr", again / "s.scr"};
    if (uTube) fromDesign.insert(fromDesign.end(), {"--bends", again / "b.csv"});
    const CliRun designed = RunCli(fromDesign);
    ASSERT_EQ(designed.status, 0) << designed.err;
    EXPECT_EQ(designed.out, run.out);
    for (const char* name : {"h.csv", "d.dxf", "s.scr"}) EXPECT_EQ(ReadBytes(again / name), ReadBytes(folder / name)) << name;
    if (uTube) {
      EXPECT_EQ(ReadBytes(again / "b.csv"), ReadBytes(folder / "b.csv"));
    }
  }
}

}  // namespace
}  // namespace ruvo
