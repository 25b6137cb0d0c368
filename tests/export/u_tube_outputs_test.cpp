// The files of a U-tube bundle: the bend schedule and the drilling list's utube column, through the
// library and through ruvo-cli.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "built/u_tubes_as_built.h"
#include "export/bend_schedule.h"
#include "export/drilling_list.h"
#include "export_test_support.h"
#include "support/cli_runner.h"
#include "support/layout_fixture.h"

namespace ruvo {
namespace {

using test::CliRun;
using test::Fields;
using test::ReadBytes;
using test::RunCli;
using test::ScratchFolder;

// Parses the whole text with std::from_chars and throws unless every character is used, so
// "2157.1" gives 2157.1 but "2157.1 " or " 2157.1" throws, because from_chars skips no whitespace.
double Number(const std::string& text) {
  double value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) throw std::runtime_error("not a number: " + text);
  return value;
}

// An empty tubeLength gives a bundle with no straight length, whose bend schedule has only the
// three columns bend, radius and count.
LayoutResult UTubeLayout(const std::string& pass, const std::string& tubeLength = "") {
  return test::LayOut({.pass = pass, .tubeLength = tubeLength, .uTube = true});
}

TEST(BendSchedule, OneNumberedLinePerRadiusWithDevelopedLengthsAndTotals) {
  const LayoutResult r = UTubeLayout("4", "6000");
  const std::vector<UTubeBend> radii = UTubeBends(UneditedTubeSheet(r));
  const std::vector<std::string> lines = test::ScriptLines(FormatBendSchedule(UneditedTubeSheet(r)));
  // One header, one line per bend radius and one total line.
  ASSERT_EQ(lines.size(), radii.size() + 2);
  ASSERT_GE(radii.size(), 2u);
  EXPECT_EQ(lines.front(), "bend,radius_mm,utubes,developed_length_mm,total_length_mm");
  double total = 0;
  for (size_t i = 0; i < radii.size(); ++i) {
    const std::vector<std::string> f = Fields(lines[i + 1]);
    ASSERT_EQ(f.size(), 5u) << lines[i + 1];
    // Bend 1 is the innermost: the numbers count up with the radii.
    EXPECT_EQ(f[0], std::to_string(i + 1));
    if (i > 0) {
      EXPECT_GT(radii[i].radius, radii[i - 1].radius);
    }
    // Every length to 0.1 mm: one decimal, within half a tenth of the value.
    for (size_t c : {1u, 3u, 4u}) {
      ASSERT_NE(f[c].find('.'), std::string::npos) << f[c];
      EXPECT_EQ(f[c].size() - f[c].find('.'), 2u) << f[c];
    }
    // Half of the 0.1 mm print step, plus a little for the double's own rounding.
    EXPECT_NEAR(Number(f[1]), radii[i].radius, 0.05 + 1e-9);
    EXPECT_EQ(std::stoi(f[2]), radii[i].uTubes);
    // Two straight legs of 6000 plus the half circle πR; for R = 50 that is 12000 + 157.08 =
    // 12157.08, printed 12157.1.
    const double developed = 12000 + std::numbers::pi * radii[i].radius;
    EXPECT_NEAR(Number(f[3]), developed, 0.05 + 1e-9);
    EXPECT_NEAR(Number(f[4]), developed * radii[i].uTubes, 0.05 + 1e-9);
    total += developed * radii[i].uTubes;
  }
  const std::vector<std::string> last = Fields(lines.back());
  ASSERT_EQ(last.size(), 5u);
  EXPECT_EQ(last[0], "total");
  EXPECT_EQ(last[1], "");
  // Each U-tube fills two holes, so the total count is half the holes.
  EXPECT_EQ(std::stoi(last[2]), r.tubeCount / 2);
  EXPECT_EQ(last[3], "");
  // `total` sums the unrounded products, so this holds only if the total line is rounded once from
  // the exact sum and not added up from the printed lines.
  EXPECT_NEAR(Number(last[4]), total, 0.05 + 1e-6);
  // Without a straight length: numbers, radii and counts only.
  const std::vector<std::string> plain = test::ScriptLines(FormatBendSchedule(UneditedTubeSheet(UTubeLayout("4"))));
  EXPECT_EQ(plain.front(), "bend,radius_mm,utubes");
  const std::vector<std::string> first = Fields(lines[1]);
  // The radius and count columns do not depend on the tube length, so the plain schedule's first
  // line equals the first three fields of the 6000 mm schedule's first line.
  EXPECT_EQ(plain[1], first[0] + "," + first[1] + "," + first[2]);
  EXPECT_EQ(plain.back(), "total,," + std::to_string(r.tubeCount / 2));
}

// Three U-tubes of R 50 and L 1000: 2000 + 50π each, to 0.1 mm.
TEST(BendSchedule, TheTubeLengthOfTheRequestGivesTheDevelopedLengths) {
  const LayoutResult r = test::LayOut({.Ds = "200", .pass = "2", .tubeLength = "1000", .uTube = true});
  // 2 × 1000 + 50π = 2157.0796, printed 2157.1; three of them make 6471.239, printed 6471.2,
  // whereas 3 × 2157.1 would give 6471.3. The line total comes from the unrounded length.
  EXPECT_EQ(FormatBendSchedule(UneditedTubeSheet(r)),
            "bend,radius_mm,utubes,developed_length_mm,total_length_mm\r\n"
            "1,50.0,3,2157.1,6471.2\r\n"
            "total,,3,,6471.2\r\n");
}

// A straight-tube bundle has no bends: the header and a total of none.
TEST(BendSchedule, StraightTubesHaveNoBends) {
  // With no tube length there are no length columns, and with no U-tubes the total count is 0.
  EXPECT_EQ(FormatBendSchedule(UneditedTubeSheet(test::LayOut({.pass = "2"}))), "bend,radius_mm,utubes\r\ntotal,,0\r\n");
}

TEST(DrillingList, UTubeColumnNamesBothLegsOfEveryUTube) {
  const LayoutResult r = UTubeLayout("2");
  const std::vector<std::string> lines = test::ScriptLines(FormatDrillingList(UneditedTubeSheet(r)));
  ASSERT_EQ(lines.front(), "no,x_c,y_c,row,col,pass,utube,kind,diameter,tolerance");
  std::map<int, std::vector<std::pair<double, double>>> legs;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = Fields(lines[i]);
    ASSERT_EQ(f.size(), 10u);
    // Field 6 is the utube number; each hole's centre is filed under it.
    legs[std::stoi(f[6])].push_back({Number(f[1]), Number(f[2])});
  }
  // As many distinct numbers as U-tubes, numbered from 1, and each number on exactly two holes
  // that mirror each other across the x axis: same x, opposite y.
  ASSERT_EQ(legs.size(), static_cast<size_t>(r.tubeCount / 2));
  EXPECT_EQ(legs.begin()->first, 1);
  for (const auto& [number, holes] : legs) {
    ASSERT_EQ(holes.size(), 2u) << number;
    EXPECT_EQ(holes[0].first, holes[1].first) << number;
    EXPECT_EQ(holes[0].second, -holes[1].second) << number;
  }
  // Straight tubes have no utube column.
  EXPECT_EQ(test::ScriptLines(FormatDrillingList(UneditedTubeSheet(LayoutTubes(test::Request({.pass = "2"}))))).front(), "no,x_c,y_c,row,col,pass,kind,diameter,tolerance");
}

// Reads the integer after `"key": `; the offset key.size() + 4 skips the two quotes, the colon and
// the space. The leading quote keeps "uTubes" from matching inside "pluggedUTubes". std::stoi
// stops at the comma that follows. Only the first occurrence is read.
int JsonInt(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\": ");
  if (at == std::string::npos) throw std::runtime_error("no " + key);
  return std::stoi(json.substr(at + key.size() + 4));
}

std::vector<double> JsonNumbers(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\": [");
  if (at == std::string::npos) throw std::runtime_error("no " + key);
  // `open` is the index of '['. For "bendRadii" (9 characters), at + 13 lands on the bracket after
  // `"bendRadii": `.
  const size_t open = at + key.size() + 4;
  const std::string inside = json.substr(open + 1, json.find(']', open) - open - 1);
  std::vector<double> values;
  // The leading spaces after each comma are dropped, because Number accepts none.
  for (const std::string& f : Fields(inside)) values.push_back(Number(f.substr(f.find_first_not_of(' '))));
  return values;
}

TEST(CliUTubes, BundleDrillingListAndBendScheduleAgree) {
  // The empty radius runs with the default bend radius, which this test expects to be 50; the
  // second run asks for 80.
  for (const char* radius : {"", "80"}) {
    SCOPED_TRACE(radius);
    ScratchFolder folder;
    std::vector<std::string> args = {"--u-tube", "--pass", "2", "--json", "--csv", folder / "a.csv", "--bends",
                                     folder / "b.csv"};
    if (*radius) args.insert(args.end(), {"--bend-radius", radius});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const double R = *radius ? 80 : 50;
    const int holes = JsonInt(run.out, "tubeCount");
    EXPECT_EQ(JsonInt(run.out, "uTubes") * 2, holes);

    std::map<std::pair<double, double>, int> seen;
    std::set<double> distances;
    const std::vector<std::string> drilled = test::ScriptLines(ReadBytes(folder / "a.csv"));
    for (size_t i = 1; i < drilled.size(); ++i) {
      const std::vector<std::string> f = Fields(drilled[i]);
      const double x = Number(f[1]), y = Number(f[2]);
      // No leg lies nearer the horizontal axis than the smallest bend radius.
      EXPECT_GE(std::fabs(y), R);
      seen[{x, y}] = std::stoi(f[6]);
      distances.insert(std::fabs(y));
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(holes));
    // The mirror of every hole must exist (at() throws otherwise) and carry the same U-tube
    // number.
    for (const auto& [at, number] : seen) EXPECT_EQ(seen.at({at.first, -at.second}), number);

    const std::vector<std::string> bends = test::ScriptLines(ReadBytes(folder / "b.csv"));
    std::vector<double> radii;
    int uTubes = 0;
    // Skips the header and the total line.
    for (size_t i = 1; i + 1 < bends.size(); ++i) {
      radii.push_back(Number(Fields(bends[i])[1]));
      uTubes += std::stoi(Fields(bends[i])[2]);
    }
    // The list's centres are to the micrometre, the schedule's radii to 0.1 mm.
    ASSERT_EQ(radii.size(), distances.size());
    auto distance = distances.begin();
    // The std::set is sorted, so the ascending schedule radii pair with the ascending leg
    // distances. The tolerance 0.0505 is 0.05 for radii printed to 0.1 mm plus 0.0005 for centres
    // printed to the micrometre.
    for (const double radius : radii) EXPECT_NEAR(radius, *distance++, 0.0505);
    const std::vector<double> json = JsonNumbers(run.out, "bendRadii");
    ASSERT_EQ(json.size(), radii.size());
    // The JSON's bendRadii match the schedule's radii in the same order.
    for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], json[i], 0.05 + 1e-9);
    EXPECT_EQ(uTubes, holes / 2);
    EXPECT_EQ(bends.back(), "total,," + std::to_string(holes / 2));
  }
}

// An edited bundle: the bend schedule, the drilling list and the JSON count the same U-tubes as
// built. Tie rods are no U-tube legs; a U-tube with a plugged leg is counted apart, not dropped.
TEST(CliUTubes, EditedBundleFilesCountTheUTubesAsBuilt) {
  ScratchFolder folder;
  // Hole 1 is removed, hole 5 is plugged and tie rods are placed automatically; the U-tube count
  // must follow these edits.
  const CliRun run = RunCli({"--Ds", "600", "--d0", "25", "--Pt", "32", "--pass", "2", "--u-tube", "--bend-radius",
                             "40", "--tie-rods", "auto", "--hole", "1=removed", "--hole", "5=plugged",
                             "--tube-length", "3000", "--json", "--bends", folder / "b.csv", "--csv", folder / "h.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<int, std::vector<std::string>> kindsByUTube;
  const std::vector<std::string> drilled = test::ScriptLines(ReadBytes(folder / "h.csv"));
  ASSERT_EQ(drilled.front(), "no,x_c,y_c,row,col,pass,utube,kind,diameter,tolerance");
  int tieRods = 0;
  for (size_t i = 1; i < drilled.size(); ++i) {
    const std::vector<std::string> f = Fields(drilled[i]);
    // Tie rods carry U-tube number 0 and stay out of the U-tube tally.
    if (f[7] == "tie-rod") {
      ++tieRods;
      EXPECT_EQ(f[6], "0") << drilled[i];
      continue;
    }
    // Other holes numbered 0 belong to no U-tube and are skipped.
    if (f[6] != "0") kindsByUTube[std::stoi(f[6])].push_back(f[7]);
  }
  ASSERT_GT(tieRods, 0);
  int fluid = 0, plugged = 0;
  for (const auto& [number, kinds] : kindsByUTube) {
    // Every listed U-tube still shows both legs; it counts as fluid only when both legs are plain
    // tubes.
    ASSERT_EQ(kinds.size(), 2u) << number;
    (kinds[0] == "tube" && kinds[1] == "tube" ? fluid : plugged) += 1;
  }
  EXPECT_EQ(plugged, 1);

  const std::vector<std::string> bends = test::ScriptLines(ReadBytes(folder / "b.csv"));
  // With plugged U-tubes the schedule gains a plugged column, which moves the developed and total
  // lengths to fields 4 and 5.
  EXPECT_EQ(bends.front(), "bend,radius_mm,utubes,plugged,developed_length_mm,total_length_mm");
  int listed = 0, listedPlugged = 0;
  double length = 0;
  for (size_t i = 1; i + 1 < bends.size(); ++i) {
    const std::vector<std::string> f = Fields(bends[i]);
    listed += std::stoi(f[2]);
    listedPlugged += std::stoi(f[3]);
    length += Number(f[5]);
  }
  const std::vector<std::string> total = Fields(bends.back());
  ASSERT_EQ(total.size(), 6u);
  EXPECT_EQ(total[0], "total");
  EXPECT_EQ(std::stoi(total[2]), fluid);
  EXPECT_EQ(std::stoi(total[3]), plugged);
  EXPECT_EQ(listed, fluid);
  EXPECT_EQ(listedPlugged, plugged);
  // The lines' lengths are rounded to 0.1 mm each, the total once.
  EXPECT_NEAR(Number(total[5]), length, 0.05 * static_cast<double>(bends.size()));
  EXPECT_EQ(JsonInt(run.out, "uTubes"), fluid);
  EXPECT_EQ(JsonInt(run.out, "pluggedUTubes"), plugged);
}

// One input, --tube-length, gives both the bend schedule's developed lengths and the area, which
// sums them.
// The bend schedule orders the developed lengths; the area counts the straight legs only.
TEST(CliUTubes, TubeLengthGivesDevelopedLengthsAndTheStraightLegsArea) {
  ScratchFolder folder;
  const CliRun run = RunCli({"--u-tube", "--pass", "4", "--tube-length", "6000", "--json", "--bends", folder / "b.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> bends = test::ScriptLines(ReadBytes(folder / "b.csv"));
  ASSERT_GE(bends.size(), 3u);
  for (size_t i = 1; i + 1 < bends.size(); ++i) {
    const std::vector<std::string> f = Fields(bends[i]);
    // A radius printed to 0.1 mm moves πR by up to π × 0.05, on top of the length's own rounding
    // of 0.05.
    EXPECT_NEAR(Number(f[3]), 12000 + std::numbers::pi * Number(f[1]), 0.05 + std::numbers::pi * 0.05) << bends[i];
  }
  const int uTubes = std::stoi(Fields(bends.back())[2]);
  const size_t at = run.out.find("\"area\": ");
  ASSERT_NE(at, std::string::npos);
  // The offset 8 skips `"area": `, and the value runs to the next comma.
  const double area = Number(run.out.substr(at + 8, run.out.find(',', at) - at - 8));
  // In metres: π × 0.025 × 6 per leg, times two legs per U-tube. For 100 U-tubes that gives 94.25
  // m². The bends add nothing.
  EXPECT_NEAR(area, std::numbers::pi * 0.025 * 6 * 2 * uTubes, 1e-9);
}

TEST(CliUTubes, ABendTighterThanTheStandardsFailsStrictly) {
  const CliRun tight = RunCli({"--u-tube", "--pass", "2", "--bend-radius", "20", "--strict"});
  // A bend radius of 20, under the 50 mm minimum, fails with exit status 4 under --strict; the
  // default radius and 60 pass.
  EXPECT_EQ(tight.status, 4);
  EXPECT_NE(tight.err.find("GB 151 最小弯管半径 R = 50 mm"), std::string::npos) << tight.err;
  EXPECT_EQ(RunCli({"--u-tube", "--pass", "2", "--strict"}).status, 0);
  EXPECT_EQ(RunCli({"--u-tube", "--pass", "2", "--bend-radius", "60", "--strict"}).status, 0);
}

// An odd target of a U-tube bundle leaves one tube more, and says so; the summary's U-tubes are the
// bend schedule's.
TEST(CliUTubes, AnOddTargetKeepsTheUTubesWhole) {
  ScratchFolder folder;
  const CliRun run = RunCli({"--Ds", "900", "--pass", "4-2", "--u-tube", "--target-tubes", "481", "--json", "--bends",
                             folder / "b.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "ruvo-cli: the target of 481 tubes was not reached: 482 tubes remain (a U-tube bundle loses whole U-tubes, "
            "two holes each)\n");
  const std::vector<std::string> bends = test::ScriptLines(ReadBytes(folder / "b.csv"));
  // 481 is odd, and holes go only in pairs, so 482 holes remain, making 241 U-tubes. The run still
  // exits with 0.
  EXPECT_EQ(JsonInt(run.out, "uTubes"), 241);
  EXPECT_EQ(bends.back(), "total,,241");
}

TEST(CliUTubes, RefusedWithoutAPlateOnTheHorizontalAxis) {
  // Each of these pass layouts has no partition on the horizontal axis, and each one is refused
  // with status 2 and the same message.
  for (const char* pass : {"6", "1", "2-2", "4-3", "8-2"}) {
    const CliRun run = RunCli({"--u-tube", "--pass", pass});
    EXPECT_EQ(run.status, 2) << pass;
    EXPECT_EQ(run.err, "U形管只能用于水平中线上有分程隔板的管程：2、4、8、10、12、4-2、6-2、6-3.\n") << pass;
  }
  // --bends without --u-tube is a usage error, and so is a zero bend radius.
  const CliRun bendsAlone = RunCli({"--bends", "b.csv"});
  EXPECT_EQ(bendsAlone.status, 2);
  EXPECT_NE(bendsAlone.err.find("--bends needs --u-tube"), std::string::npos);
  const CliRun badRadius = RunCli({"--u-tube", "--pass", "2", "--bend-radius", "0"});
  EXPECT_EQ(badRadius.status, 2);
  EXPECT_EQ(badRadius.err, "弯管半径必须大于 0.\n");
}

TEST(CliUTubes, StraightTubeSummaryHasNoUTubeKeys) {
  const CliRun run = RunCli({"--pass", "2", "--json"});
  // A straight-tube summary holds neither key.
  EXPECT_EQ(run.out.find("uTubes"), std::string::npos);
  EXPECT_EQ(run.out.find("bendRadii"), std::string::npos);
}

// Plugging or removing one leg acts on its partner: a U-tube is one tube.
TEST(CliUTubes, AnEditOfOneLegActsOnBoth) {
  ScratchFolder folder;
  const CliRun plain = RunCli({"--u-tube", "--pass", "2", "--json"});
  const CliRun edited = RunCli({"--u-tube", "--pass", "2", "--hole", "5=plugged", "--hole", "7=removed", "--json",
                                "--csv", folder / "a.csv"});
  ASSERT_EQ(edited.status, 0) << edited.err;
  // Plugging hole 5 takes two tubes and removing hole 7 takes two more, because each edit acts on
  // both legs.
  EXPECT_EQ(JsonInt(edited.out, "tubeCount"), JsonInt(plain.out, "tubeCount") - 4);
  std::map<std::string, std::vector<std::pair<double, double>>> byKind;
  const std::vector<std::string> drilled = test::ScriptLines(ReadBytes(folder / "a.csv"));
  for (size_t i = 1; i < drilled.size(); ++i) {
    const std::vector<std::string> f = Fields(drilled[i]);
    // The kind is third from the end, before the diameter and the tolerance.
    byKind[f[f.size() - 3]].push_back({Number(f[1]), Number(f[2])});  // the kind, before the hole's size
  }
  ASSERT_EQ(byKind["plugged"].size(), 2u);
  EXPECT_EQ(byKind["plugged"][0].first, byKind["plugged"][1].first);
  EXPECT_EQ(byKind["plugged"][0].second, -byKind["plugged"][1].second);
  // The removed pair's two holes leave the drilling list, but the plugged pair stays listed.
  EXPECT_EQ(drilled.size() - 1, static_cast<size_t>(JsonInt(plain.out, "tubeCount")) - 2);
}

}  // namespace
}  // namespace ruvo
