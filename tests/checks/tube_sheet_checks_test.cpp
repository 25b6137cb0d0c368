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

// Loads the GB 151 data once, with no file given, into a function-local static. Every caller gets
// the same object by reference, so the case tables below can hold `const Gb151&` to it without it
// going out of scope.
const standards::Gb151& Values() {
  static const standards::Gb151 values = standards::LoadGb151(std::nullopt);
  return values;
}

// Lays out the request texts, then applies `edits` to the base layout under the GB 151 rules drawn
// from `values`. Tests that tamper with the check's data still build with the default `Values()`,
// so the sheet is drilled as GB 151 places it and only the check sees the changed table.
BuiltLayout Built(const RequestTexts& texts, const TubeSheetEdits& edits, const standards::Gb151& values = Values()) {
  return BuildTubeSheet(BaseLayout(test::LayOut(texts)), edits, Gb151TubeSheetRules(values));
}

// EXPECT_NE records a missing id but does not stop the test. The default CheckResult returned in
// that case keeps later expectations from dereferencing `end()`; they fail on empty values
// instead.
CheckResult Find(const std::vector<CheckResult>& results, const std::string& id) {
  const auto it = std::find_if(results.begin(), results.end(), [&](const CheckResult& r) { return r.id == id; });
  EXPECT_NE(it, results.end()) << id;
  return it == results.end() ? CheckResult{} : *it;
}

// The drilling numbers of the holes of `kind`.
std::vector<int> NumbersOf(const BuiltLayout& built, HoleKind kind) {
  // Drilling numbers are 1-based positions in DrillingOrder, and `order[i]` is the hole index that
  // `Kind` classifies. If the third hole drilled is a tie rod, 3 is pushed.
  const std::vector<int> order = DrillingOrder(built.layout);
  std::vector<int> numbers;
  for (size_t i = 0; i < order.size(); ++i) {
    if (built.Kind(order[i]) == kind) numbers.push_back(static_cast<int>(i) + 1);
  }
  return numbers;
}

// A count of 0 is what the cases below call "auto": at the default DN 800 it yields the standard's
// 6 rods, as the expected messages show.
TubeSheetEdits TieRods(int count) {
  TubeSheetEdits edits;
  edits.components.tieRods = TieRodRequest{count};
  return edits;
}

TEST(TubeSheetChecks, TieRodsAgainstTheStandardsNumberAndDiameter) {
  // The standard's diameter thicker than the rods drilled: every rod is short of it.
  standards::Gb151 thicker = Values();
  // Only the last band of the diameter table is thickened, on a copy, so `Values()` stays
  // untouched. The default shell's rods are judged by that band, since the "too thin" case expects
  // ⌀20 mm for the default texts.
  thicker.tieRodDiameter.bands.back().diameter = 20;
  const struct {
    const char* what;
    RequestTexts texts;
    TubeSheetEdits edits;
    // A reference: the array refers to the static `Values()` or to the local `thicker`, both of
    // which outlive the loop.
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
    // Built with the default values even for "too thin", so the rods are 16 mm while the check in
    // the next line reads `c.values` and asks for 20 mm.
    const BuiltLayout built = Built(c.texts, c.edits);
    const CheckResult rods = Find(RunChecks(built, c.values), "tie-rods");
    EXPECT_EQ(rods.passed, c.passed);
    // The count is the shortfall. For "four of six" it is 6 − 4 = 2; for "too thin" it is all 6
    // rods, each thinner than asked.
    EXPECT_EQ(rods.count, c.count);
    EXPECT_EQ(rods.message, c.message);
    // A failed check rings the tie rods, by their drilling numbers.
    EXPECT_EQ(rods.holes, c.passed ? std::vector<int>{} : NumbersOf(built, HoleKind::TieRod));
    // `worst` is compared only when rods exist; with no rods there is no diameter to report.
    if (built.counts.tieRods > 0) {
      EXPECT_EQ(rods.worst, built.tieRodDiameter);
    }
  }
}

// A 200 mm nozzle with no outside diameter, so the bore stands in for it. The plate side is 200 +
// 50 = 250, the set-back is 0.25 · 200 = 50, and the escape area must reach π · 200² / 4 =
// 31415.927 mm².
TEST(TubeSheetChecks, ImpingementPlateKeepsItsZoneClearAndItsEscapeArea) {
  TubeSheetEdits plate;
  plate.components.impingement = ImpingementRequest{200, NozzleSide::Top};
  const BuiltLayout cleared = Built({}, plate);
  const CheckResult passed = Find(RunChecks(cleared, Values()), "impingement");
  EXPECT_TRUE(passed.passed) << passed.message;
  ASSERT_TRUE(passed.worst);
  // The default bs is 9.5 mm. The 1e-9 allowance lets a hole left exactly at bs pass despite
  // rounding.
  EXPECT_GE(*passed.worst, 9.5 - 1e-9);
  EXPECT_EQ(passed.message,
            "防冲板边长 250 mm 不小于接管外径 + 50 = 250 mm（未给接管外径，按内径 200 mm 计），"
            "外表面距壳体内壁 50 mm 不小于接管外径的 0.25 倍 = 50 mm，"
            "逸流面积 31415.927 mm² 不小于接管截面积 31415.927 mm²，管孔离防冲板均不小于 bs = 9.5 mm");

  // A tube the plate's zone cleared, put back by hand (the rules never undo a hand edit).
  const LayoutResult layout = test::LayOut(RequestTexts{});
  // The plate's zone is tested with each tube's radius widened by bs. This is the same margin the
  // check reports as "不足 bs", so the tube found here is one the rules cleared.
  const ImpingementPlate& p = *cleared.plate;
  const auto inZone = [&](const CircleRecord& t) { return InImpingementZone(p, t.x, t.y, t.r + layout.bs); };
  // Tube k sits at CircleTable index k + 1 (see the rod loop below), so `begin() + 2` starts the
  // search at tube 1.
  const auto first = std::find_if(layout.CircleTable.begin() + 2, layout.CircleTable.end(), inZone);
  ASSERT_NE(first, layout.CircleTable.end());
  TubeSheetEdits back = plate;
  // Putting the cleared tube back as a plugged hole is a hand edit. The rules keep it, so the
  // check must find it inside the zone.
  back.holes.push_back({first->x, first->y, HoleKind::Plugged});
  const BuiltLayout kept = Built({}, back);
  const CheckResult failed = Find(RunChecks(kept, Values()), "impingement");
  EXPECT_FALSE(failed.passed);
  EXPECT_EQ(failed.count, 1);
  // Only the plugged hole is named, by its drilling number in the edited sheet.
  EXPECT_EQ(failed.holes, NumbersOf(kept, HoleKind::Plugged));
  EXPECT_LT(*failed.worst, 9.5);
  EXPECT_NE(failed.message.find("1 个管孔离防冲板不足 bs = 9.5 mm"), std::string::npos) << failed.message;
}

TEST(TubeSheetChecks, ImpingementPlateAgainstTheNozzlesOutsideDiameter) {
  TubeSheetEdits edits;
  // With an outside diameter of 219.1 mm, the side becomes 219.1 + 50 = 269.1 and the set-back
  // 0.25 · 219.1 = 54.775.
  edits.components.impingement = ImpingementRequest{.nozzle = 200, .outsideDiameter = 219.1};
  const BuiltLayout built = Built({.Ds = "1000"}, edits);
  const CheckResult placed = Find(RunChecks(built, Values()), "impingement");
  EXPECT_TRUE(placed.passed) << placed.message;
  // `rfind(prefix, 0) == 0` is a starts-with test; only the message's opening clauses are pinned
  // here.
  EXPECT_EQ(placed.message.rfind("防冲板边长 269.1 mm 不小于接管外径 + 50 = 269.1 mm，外表面距壳体内壁 54.775 mm 不小于接管外径的 "
                                 "0.25 倍 = 54.775 mm，逸流面积 ",
                                 0),
            0u)
      << placed.message;

  // A plate as another program or an older data file left it: each shortfall names both values.
  const struct {
    const char* what;
    // Each case mutates one field of the plate through a captureless lambda, which converts to
    // this plain function pointer.
    void (*spoil)(ImpingementPlate&);
    const char* named;
  } cases[] = {
      {"sized from the bore", [](ImpingementPlate& p) { p.side = 250; }, "防冲板边长 250 mm 小于接管外径 + 50 = 269.1 mm"},
      {"too near the shell", [](ImpingementPlate& p) { p.setBack = 50; },
       "外表面距壳体内壁 50 mm 小于接管外径的 0.25 倍 = 54.775 mm"},
      {"no escape", [](ImpingementPlate& p) { p.gap = 40; }, "逸流面积 25132.741 mm² 小于接管截面积 31415.927 mm²"},
  };
  // The numbers agree with an escape area of π · 200 · gap. A gap of 40 gives 25132.741, short of
  // the nozzle's π · 200² / 4 = 31415.927.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils its own copy, so one shortfall is reported at a time and `built` stays
    // valid for the next case.
    BuiltLayout spoilt = built;
    c.spoil(*spoilt.plate);
    const CheckResult failed = Find(RunChecks(spoilt, Values()), "impingement");
    EXPECT_FALSE(failed.passed);
    EXPECT_EQ(failed.count, 1);
    EXPECT_NE(failed.message.find(c.named), std::string::npos) << failed.message;
  }
}

TEST(TubeSheetChecks, ImpingementPlateWhereTheInletStreamNeedsOne) {
  // Builds edits with or without a 200 mm plate, plus the inlet stream's ρv² (optional) and fluid
  // kind.
  const auto edits = [](bool plate, InletStream inlet) {
    TubeSheetEdits e;
    if (plate) e.components.impingement = ImpingementRequest{200};
    e.components.inlet = inlet;
    return e;
  };
  const struct {
    const char* what;
    TubeSheetEdits edits;
    bool passed;
    // Only the start of the message is compared, because a present plate appends its geometry
    // clauses.
    const char* message;  // its start
  } cases[] = {
      {"nothing known", edits(false, {}), true, "没有防冲板"},
      {"clean below the limit", edits(false, {2000, NozzleFluid::Clean}), true,
       "入口 ρv² 2000 kg/(m·s²) 不大于清洁单相流体的限值 2232 kg/(m·s²)，不需要防冲板，没有防冲板"},
      {"clean above it", edits(false, {2500, NozzleFluid::Clean}), false,
       "入口 ρv² 2500 kg/(m·s²) 大于清洁单相流体的限值 2232 kg/(m·s²)，需要防冲板而没有"},
      {"a liquid above its limit", edits(false, {800, NozzleFluid::Liquid}), false,
       "入口 ρv² 800 kg/(m·s²) 大于其他液体的限值 744 kg/(m·s²)，需要防冲板而没有"},
      {"two-phase", edits(false, {std::nullopt, NozzleFluid::TwoPhase}), false,
       "入口为饱和蒸汽、气体或两相流体，需要防冲板而没有"},
      {"two-phase with its plate", edits(true, {std::nullopt, NozzleFluid::TwoPhase}), true, "防冲板边长 250 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult check = Find(RunChecks(Built({}, c.edits), Values()), "impingement");
    EXPECT_EQ(check.passed, c.passed);
    // A failed case always counts one finding, the missing plate.
    EXPECT_EQ(check.count, c.passed ? 0 : 1);
    EXPECT_EQ(check.message.rfind(c.message, 0), 0u) << check.message;
  }
}

TEST(TubeSheetChecks, LimitCircleHoldsTieRodsAsWideAsTheirSpacersAndDummyTubes) {
  const LayoutResult layout = test::LayOut(RequestTexts{});
  // The limit circle's radius is half the layout shell diameter less ss. The messages below give
  // 377.5 mm for the default layout.
  const double limit = layout.LayoutShellDiameter / 2 - layout.ss;
  // Four tie rods moved out until a tube in their place would stand 0.12 mm beyond the limit circle;
  // the rods themselves (16 mm, thinner than the 25 mm tubes) would still be inside.
  BuiltLayout built = Built({}, TieRods(0));
  int moved = 0;
  // Moves the first four tie rods in hole order. Holes are numbered from 1, and the table index is
  // k + 1.
  for (int k = 1; k <= built.layout.tubeCount && moved < 4; ++k) {
    if (built.Kind(k) != HoleKind::TieRod) continue;
    CircleRecord& rod = built.layout.CircleTable[static_cast<size_t>(k) + 1];
    // Scales the rod's centre radially to limit − 12.5 + 0.12. A 25 mm tube there would overrun by
    // 0.12, while a 16 mm rod would not, so the check is shown to measure rods as wide as tubes.
    const double scale = (limit - 12.5 + 0.12) / std::hypot(rod.x, rod.y);
    rod.x *= scale;
    rod.y *= scale;
    ++moved;
  }
  ASSERT_EQ(moved, 4);
  const CheckResult rods = Find(RunChecks(built, Values()), "limit-circle");
  EXPECT_FALSE(rods.passed);
  EXPECT_EQ(rods.count, 4);
  ASSERT_TRUE(rods.worst);
  EXPECT_NEAR(*rods.worst, 0.12, 1e-9);
  EXPECT_EQ(rods.message, "4 个管孔超出限定圆 (半径 377.5 mm)，最多超出 0.12 mm");

  // A dummy tube beyond it counts too, though no hole names it.
  BuiltLayout dummies = Built({}, {});
  // Centre at limit − 12 with radius 12.5 puts the edge at limit + 0.5, the overrun in the
  // message.
  dummies.dummyTubes.push_back({0, limit - 12, 12.5});
  const CheckResult dummy = Find(RunChecks(dummies, Values()), "limit-circle");
  EXPECT_FALSE(dummy.passed);
  EXPECT_EQ(dummy.count, 1);
  EXPECT_TRUE(dummy.holes.empty());
  EXPECT_EQ(dummy.message, "1 根挡管超出限定圆 (半径 377.5 mm)，最多超出 0.5 mm");
  // With the centre at limit − 12.5 the edge lies exactly on the circle; the check counts that as
  // inside.
  dummies.dummyTubes.back().y = limit - 12.5;  // touching is inside
  EXPECT_EQ(Find(RunChecks(dummies, Values()), "limit-circle").message, "所有管孔和挡管在限定圆 (半径 377.5 mm)内");
}

TEST(TubeSheetChecks, TieRodsAskedForButNotPlacedFail) {
  BuiltLayout built = Built({}, TieRods(0));
  ASSERT_EQ(built.tieRodsPlaced, 6);
  // The count is asked minus placed: 8 − 6 = 2. In the next case it is 4 − 0 = 4.
  built.tieRodsAsked = 8;  // two found no position
  const CheckResult some = Find(RunChecks(built, Values()), "tie-rods");
  EXPECT_FALSE(some.passed);
  EXPECT_EQ(some.count, 2);
  EXPECT_EQ(some.message, "拉杆 6 根 ⌀16 mm，不少于 GB 151 的 6 根 ⌀16 mm，只布置了 6 根（要求 8 根）");

  BuiltLayout none = Built({}, {});
  none.tieRodsAsked = 4;
  const CheckResult zero = Find(RunChecks(none, Values()), "tie-rods");
  EXPECT_FALSE(zero.passed);
  EXPECT_EQ(zero.count, 4);
  EXPECT_EQ(zero.message, "没有拉杆，只布置了 0 根（要求 4 根）");
}

// With cleaning, the ligament Pt − d0 must reach 6.4 mm on a square pitch. For 19/25 it is 6, and
// for 25/32 it is 7. The turned square is held to a pitch of 19 + 6.4 = 25.4, and a triangle fails
// outright.
TEST(TubeSheetChecks, MechanicalCleaningAsksASquarePitchWithItsLigament) {
  const auto cleaned = [](bool yes) {
    TubeSheetEdits e;
    e.components.mechanicalCleaning = yes;
    return e;
  };
  const struct {
    const char* what;
    RequestTexts texts;
    bool cleaning;
    bool passed;
    const char* named;
  } cases[] = {
      {"square 19/25, not cleaned", {.d0 = "19", .Pt = "25", .pattern = 1}, false, true, "(GB 151 25 mm, d0 + 2 = 21 mm)"},
      {"square 19/25, cleaned", {.d0 = "19", .Pt = "25", .pattern = 1}, true, false,
       "管间距 6 mm 小于机械清洗所需的 6.4 mm"},
      {"turned square 19/25, cleaned", {.d0 = "19", .Pt = "25", .pattern = 1, .rotated = true}, true, false,
       "管心距 25 mm 小于最小管心距 25.4 mm"},
      {"square 25/32, cleaned", {.pattern = 1}, true, true, "管间距 7 mm 不小于机械清洗所需的 6.4 mm"},
      {"triangle 25/32, cleaned", {}, true, false, "三角形排列没有直通的清洗通道"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult check = Find(RunChecks(Built(c.texts, cleaned(c.cleaning)), Values()), "minimum-pitch");
    EXPECT_EQ(check.passed, c.passed);
    EXPECT_NE(check.message.find(c.named), std::string::npos) << check.message;
  }
}

// The checks of an edited sheet name holes by its own drilling list, and read the plates where the
// unedited layout put them.
TEST(TubeSheetChecks, EditedSheetsAreNumberedAsDrilled) {
  const RequestTexts texts{.pass = "6-3"};
  const LayoutResult layout = test::LayOut(texts);
  // The first tube in drilling order is removed, so every hole drilled after it moves up one
  // number.
  const CircleRecord& first = layout.Tube(DrillingOrder(layout).front());
  TubeSheetEdits removed;
  removed.holes.push_back({first.x, first.y, HoleKind::Removed});
  const BuiltLayout built = Built(texts, removed);
  // The unedited sheet of the same layout is the reference numbering.
  const std::vector<CheckResult> unedited = RunChecks(UneditedTubeSheet(layout), Values());
  const std::vector<CheckResult> edited = RunChecks(built, Values());
  const CheckResult before = Find(unedited, "pitch");
  const CheckResult after = Find(edited, "pitch");
  ASSERT_FALSE(before.holes.empty());
  ASSERT_EQ(after.holes.size(), before.holes.size());
  // One hole fewer ahead of every one named: each number one less.
  for (size_t i = 0; i < before.holes.size(); ++i) EXPECT_EQ(after.holes[i], before.holes[i] - 1);
  // The plates are read where the unedited layout put them, so removing a hole leaves their worst
  // value unchanged.
  EXPECT_EQ(Find(edited, "plates").worst, Find(unedited, "plates").worst);
}

}  // namespace
}  // namespace ruvo::checks
