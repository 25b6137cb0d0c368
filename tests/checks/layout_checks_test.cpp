// The checks on layouts whose breaches are known: each case names the check that fails, its count
// and its worst value; every other check of the case passes unless listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "built/built_layout.h"
#include "checks/layout_checks.h"
#include "standards/standards_data.h"
#include "support/layout_fixture.h"

namespace ruvo::checks {
namespace {

const standards::Gb151& Values() {
  static const standards::Gb151 values = standards::LoadGb151(std::nullopt);
  return values;
}

// The unedited sheet with the tie-rod diameter of the values the checks read.
BuiltLayout Unedited(const LayoutResult& layout) { return UneditedTubeSheet(layout, Gb151TubeSheetRules(Values())); }

std::vector<CheckResult> Check(const RequestTexts& texts) { return RunChecks(Unedited(test::LayOut(texts)), Values()); }

CheckResult Find(const std::vector<CheckResult>& results, const std::string& id) {
  const auto it = std::find_if(results.begin(), results.end(), [&](const CheckResult& r) { return r.id == id; });
  EXPECT_NE(it, results.end()) << id;
  return *it;
}

TEST(LayoutChecks, RegistryOrder) {
  std::vector<std::string> ids;
  for (const CheckDefinition& check : RegisteredChecks()) ids.emplace_back(check.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"limit-circle", "pitch", "minimum-pitch", "lanes", "plates", "u-bend",
                                            "tie-rods", "impingement", "dummy-tubes", "baffle-supports"}));
  EXPECT_EQ(CheckTitle("pitch"), "管心距");
}

TEST(LayoutChecks, DefaultOnePassPassesEveryCheck) {
  for (const CheckResult& result : Check({})) {
    EXPECT_TRUE(result.passed) << result.id << ": " << result.message;
    EXPECT_EQ(result.count, 0) << result.id;
    EXPECT_TRUE(result.holes.empty()) << result.id;
  }
}

TEST(LayoutChecks, KnownBreaches) {
  const struct {
    RequestTexts texts;
    const char* id;
    int count;
    double worst;  // within 0.001
  } cases[] = {
      // ss = 6.25: the drawn circle lets four tubes reach 1.548 mm beyond GB 151's.
      {{.headType = 1, .Ds = "1780", .pass = "6"}, "limit-circle", 4, 1.548},
      // Two rows after the lane are not staggered.
      {{.pass = "6-3"}, "pitch", 40, 27.713},
      {{.pass = "6-2"}, "pitch", 32, 28.355},
      {{.Pt = "20"}, "minimum-pitch", 1, 12},
      {{.Pt = "26"}, "minimum-pitch", 1, 6},
      {{.d0 = "24", .Pt = "29.9"}, "minimum-pitch", 1, 0.1},  // 1.25 d0 outside the table
      {{.d0 = "60", .Pt = "74.9"}, "minimum-pitch", 1, 0.1},
      // Column lanes of 10 and 12 passes: 13 mm between the surfaces where 2 bs is 19 mm.
      {{.pass = "10"}, "lanes", 4, 38},
      {{.pass = "12"}, "lanes", 8, 38},
  };
  for (const auto& c : cases) {
    const CheckResult result = Find(Check(c.texts), c.id);
    EXPECT_FALSE(result.passed) << c.id;
    EXPECT_EQ(result.count, c.count) << c.id << " " << c.texts.pass;
    ASSERT_TRUE(result.worst) << c.id;
    EXPECT_NEAR(*result.worst, c.worst, 0.001) << c.id << " " << c.texts.pass;
  }
}

TEST(LayoutChecks, PitchNamesTheHolesOfEachPairByDrillingNumber) {
  const CheckResult pitch = Find(Check({.pass = "6-3"}), "pitch");
  const std::set<int> holes(pitch.holes.begin(), pitch.holes.end());
  EXPECT_TRUE(holes.contains(99) && holes.contains(120));
  EXPECT_TRUE(std::is_sorted(pitch.holes.begin(), pitch.holes.end()));
  EXPECT_EQ(pitch.message, "40 对管孔中心距小于管心距 32 mm，最小 27.713 mm");
}

TEST(LayoutChecks, TheExactLimitCirclePassesWhereTheDrawnOneFails) {
  const RequestTexts drawn{.headType = 1, .Ds = "1780", .pass = "6"};
  RequestTexts exact = drawn;
  exact.exactLimit = true;
  const CheckResult before = Find(Check(drawn), "limit-circle");
  EXPECT_EQ(before.holes.size(), 4u);
  EXPECT_EQ(before.message, "4 个管孔超出限定圆 (半径 883.75 mm)，最多超出 1.548 mm");
  const CheckResult after = Find(Check(exact), "limit-circle");
  EXPECT_TRUE(after.passed) << after.message;
  EXPECT_LE(*after.worst, 1e-9);
}

TEST(LayoutChecks, MinimumPitchAcceptsTheTableValueAndNamesBothRules) {
  const CheckResult result = Find(Check({.d0 = "19", .Pt = "25"}), "minimum-pitch");
  EXPECT_TRUE(result.passed);
  EXPECT_EQ(result.message, "管心距 25 mm 不小于最小管心距 25 mm (GB 151 25 mm, d0 + 2 = 21 mm)");
}

TEST(LayoutChecks, AMeasurementWithNothingToMeasureHasNoWorstValue) {
  const std::vector<CheckResult> results = Check({.Ds = "20"});  // no tube fits
  for (const CheckResult& result : results) {
    EXPECT_TRUE(result.passed) << result.id;
    if (result.id != "minimum-pitch") {
      EXPECT_FALSE(result.worst) << result.id;
    }
  }
}

TEST(LayoutChecks, PlatesFindHolesCloserThanTheClearance) {
  // The plates as drawn; the lanes of these layouts keep bs, so any hole closer is the plate's fault.
  for (const char* pass : {"2", "4", "2-2"}) {
    const CheckResult plates = Find(Check({.pass = pass}), "plates");
    EXPECT_TRUE(plates.passed) << pass << ": " << plates.message;
    EXPECT_NEAR(*plates.worst, 9.5, 1e-9) << pass;
  }
}

// The bends are held to GB 151's smallest radius for the tubes, whatever radius was typed: a tighter
// one is laid out as typed and fails, naming the standard's radius.
TEST(LayoutChecks, UBendHoldsTheBendLaneToTheStandardsRadius) {
  const struct {
    RequestTexts texts;
    bool passed;
    std::optional<double> worst;
    const char* message;
  } cases[] = {
      {{.pass = "2"}, true, std::nullopt, "直管束，没有弯管"},
      {{.pass = "2", .uTube = true}, true, 50, "管孔中心离水平中线均不小于 GB 151 最小弯管半径 R = 50 mm (d0 = 25 mm)"},
      {{.d0 = "19", .Pt = "25", .pass = "4", .uTube = true}, true, 40,
       "管孔中心离水平中线均不小于 GB 151 最小弯管半径 R = 40 mm (d0 = 19 mm)"},
      {{.pass = "6-3", .uTube = true, .bendRadius = "80"}, true, 80,
       "管孔中心离水平中线均不小于 GB 151 最小弯管半径 R = 50 mm (d0 = 25 mm)"},
      // Below the standard's radius; the plate's lane keeps the first row at d0/2 + bs = 22.
      {{.pass = "2", .uTube = true, .bendRadius = "20"}, false, 22,
       " 个管孔中心离水平中线小于 GB 151 最小弯管半径 R = 50 mm (d0 = 25 mm)，最小 22 mm"},
      {{.d0 = "19", .Pt = "25", .pass = "4", .uTube = true, .bendRadius = "38"}, false, 38,
       " 个管孔中心离水平中线小于 GB 151 最小弯管半径 R = 40 mm (d0 = 19 mm)，最小 38 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.pass + " R " + c.texts.bendRadius);
    const LayoutResult layout = test::LayOut(c.texts);
    const CheckResult result = Find(RunChecks(Unedited(layout), Values()), "u-bend");
    EXPECT_EQ(result.passed, c.passed);
    EXPECT_EQ(result.worst, c.worst);
    // Both legs of every U-tube bent tighter than the standard's radius (40 mm for d0 19, else 50).
    const double standard = c.texts.d0 == "19" ? 40 : 50;
    int closer = 0;
    for (int k = 1; k <= layout.tubeCount; ++k) closer += c.texts.uTube && std::fabs(layout.Tube(k).y) < standard;
    EXPECT_EQ(result.count, closer);
    EXPECT_EQ(result.message, (closer > 0 ? std::to_string(closer) : std::string()) + c.message);
  }
}

TEST(LayoutChecks, UBendNamesBothLegsOfAUTubeInsideTheBendLane) {
  // The U-tube of the innermost row's first hole moved 40 mm towards the axis, both legs.
  LayoutResult layout = test::LayOut({.pass = "2", .uTube = true});
  std::vector<int> moved;
  for (int k = 1; k <= layout.tubeCount && moved.size() < 2; ++k) {
    CircleRecord& tube = layout.CircleTable[static_cast<size_t>(k) + 1];
    if (tube.x == 0 && std::fabs(tube.y) == 50) {
      tube.y = tube.y > 0 ? 10 : -10;
      moved.push_back(k);
    }
  }
  ASSERT_EQ(moved.size(), 2u);
  const std::vector<CheckResult> results = RunChecks(Unedited(layout), Values());
  const CheckResult bend = Find(results, "u-bend");
  EXPECT_FALSE(bend.passed);
  EXPECT_EQ(bend.count, 2);
  EXPECT_EQ(bend.worst, 10);
  EXPECT_EQ(bend.holes.size(), 2u);
  EXPECT_EQ(bend.message, "2 个管孔中心离水平中线小于 GB 151 最小弯管半径 R = 50 mm (d0 = 25 mm)，最小 10 mm");
}

}  // namespace
}  // namespace ruvo::checks
