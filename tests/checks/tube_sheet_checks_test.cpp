// The checks of the tube sheet as built: tie rods against GB 151's number and diameter, the
// impingement plate's escape area and its zone, holes named by the drilling list of the holes drilled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "built/built_layout.h"
#include "built/impingement.h"
#include "checks/layout_checks.h"
#include "export/drilling_list.h"
#include "standards/standards_data.h"
#include "support/layout_fixture.h"

namespace ruvo::checks {
namespace {

const standards::Gb151& Values() {
  static const standards::Gb151 values = standards::LoadGb151(std::nullopt);
  return values;
}

BuiltLayout Built(const RequestTexts& texts, const TubeSheetEdits& edits, const standards::Gb151& values = Values()) {
  return BuildTubeSheet(BaseLayout(test::LayOut(texts)), edits, Gb151TubeSheetRules(values));
}

CheckResult Find(const std::vector<CheckResult>& results, const std::string& id) {
  const auto it = std::find_if(results.begin(), results.end(), [&](const CheckResult& r) { return r.id == id; });
  EXPECT_NE(it, results.end()) << id;
  return it == results.end() ? CheckResult{} : *it;
}

// The drilling numbers of the holes of `kind`.
std::vector<int> NumbersOf(const BuiltLayout& built, HoleKind kind) {
  const std::vector<int> order = DrillingOrder(built.layout);
  std::vector<int> numbers;
  for (size_t i = 0; i < order.size(); ++i) {
    if (built.Kind(order[i]) == kind) numbers.push_back(static_cast<int>(i) + 1);
  }
  return numbers;
}

TubeSheetEdits TieRods(int count) {
  TubeSheetEdits edits;
  edits.components.tieRods = TieRodRequest{count};
  return edits;
}

TEST(TubeSheetChecks, TieRodsAgainstTheStandardsNumberAndDiameter) {
  // The standard's diameter thicker than the rods drilled: every rod is short of it.
  standards::Gb151 thicker = Values();
  thicker.tieRodDiameter.bands.back().diameter = 20;
  const struct {
    const char* what;
    RequestTexts texts;
    TubeSheetEdits edits;
    const standards::Gb151& values;
    bool passed;
    int count;
    const char* message;
  } cases[] = {
      {"none", {}, {}, Values(), true, 0, "没有拉杆"},
      {"auto, DN 800", {}, TieRods(0), Values(), true, 0, "拉杆 6 根 ⌀16 mm，不少于 GB 151 的 6 根 ⌀16 mm"},
      {"auto, DN 1600", {.Ds = "1600", .d0 = "19", .Pt = "25"}, TieRods(0), Values(), true, 0,
       "拉杆 14 根 ⌀12 mm，不少于 GB 151 的 14 根 ⌀12 mm"},
      {"four of six", {}, TieRods(4), Values(), false, 2, "拉杆 4 根 ⌀16 mm，少于 GB 151 的 6 根 ⌀16 mm"},
      {"too thin", {}, TieRods(0), thicker, false, 6, "拉杆 6 根 ⌀16 mm，细于 GB 151 的 6 根 ⌀20 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BuiltLayout built = Built(c.texts, c.edits);
    const CheckResult rods = Find(RunChecks(built, c.values), "tie-rods");
    EXPECT_EQ(rods.passed, c.passed);
    EXPECT_EQ(rods.count, c.count);
    EXPECT_EQ(rods.message, c.message);
    // A failed check rings the tie rods, by their drilling numbers.
    EXPECT_EQ(rods.holes, c.passed ? std::vector<int>{} : NumbersOf(built, HoleKind::TieRod));
    if (built.counts.tieRods > 0) {
      EXPECT_EQ(rods.worst, built.tieRodDiameter);
    }
  }
}

TEST(TubeSheetChecks, ImpingementPlateKeepsItsZoneClearAndItsEscapeArea) {
  TubeSheetEdits plate;
  plate.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  const BuiltLayout cleared = Built({}, plate);
  const CheckResult passed = Find(RunChecks(cleared, Values()), "impingement");
  EXPECT_TRUE(passed.passed) << passed.message;
  ASSERT_TRUE(passed.worst);
  EXPECT_GE(*passed.worst, 9.5 - 1e-9);
  EXPECT_EQ(passed.message.rfind("防冲板逸流面积 31415.927 mm² 不小于接管截面积 31415.927 mm²", 0), 0u) << passed.message;

  // A tube the plate's zone cleared, put back by hand (the rules never undo a hand edit).
  const LayoutResult layout = test::LayOut(RequestTexts{});
  const ImpingementPlate& p = *cleared.plate;
  const auto inZone = [&](const CircleRecord& t) { return InImpingementZone(p, t.x, t.y, t.r + layout.bs); };
  const auto first = std::find_if(layout.CircleTable.begin() + 2, layout.CircleTable.end(), inZone);
  ASSERT_NE(first, layout.CircleTable.end());
  TubeSheetEdits back = plate;
  back.holes.push_back({first->x, first->y, HoleKind::Plugged});
  const BuiltLayout kept = Built({}, back);
  const CheckResult failed = Find(RunChecks(kept, Values()), "impingement");
  EXPECT_FALSE(failed.passed);
  EXPECT_EQ(failed.count, 1);
  EXPECT_EQ(failed.holes, NumbersOf(kept, HoleKind::Plugged));
  EXPECT_LT(*failed.worst, 9.5);
  EXPECT_NE(failed.message.find("1 个管孔离防冲板不足 bs = 9.5 mm"), std::string::npos) << failed.message;
}

// The checks of an edited sheet name holes by its own drilling list, and read the plates where the
// unedited layout put them.
TEST(TubeSheetChecks, EditedSheetsAreNumberedAsDrilled) {
  const RequestTexts texts{.pass = "6-3"};
  const LayoutResult layout = test::LayOut(texts);
  const CircleRecord& first = layout.Tube(DrillingOrder(layout).front());
  TubeSheetEdits removed;
  removed.holes.push_back({first.x, first.y, HoleKind::Removed});
  const BuiltLayout built = Built(texts, removed);
  const std::vector<CheckResult> unedited = RunChecks(UneditedTubeSheet(layout), Values());
  const std::vector<CheckResult> edited = RunChecks(built, Values());
  const CheckResult before = Find(unedited, "pitch");
  const CheckResult after = Find(edited, "pitch");
  ASSERT_FALSE(before.holes.empty());
  ASSERT_EQ(after.holes.size(), before.holes.size());
  // One hole fewer ahead of every one named: each number one less.
  for (size_t i = 0; i < before.holes.size(); ++i) EXPECT_EQ(after.holes[i], before.holes[i] - 1);
  EXPECT_EQ(Find(edited, "plates").worst, Find(unedited, "plates").worst);
}

}  // namespace
}  // namespace ruvo::checks
