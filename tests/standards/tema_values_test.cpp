// The built-in TEMA values against TEMA's tables: tie rods by shell diameter (RCB-4.71), the rho v2
// limits of RCB-4.6 converted from lb/(ft·s²), the pitch of RCB-7.22, and the practice values.
#include <gtest/gtest.h>

#include <optional>

#include "standards/standards_data.h"

namespace ruvo::standards {
namespace {

// TEMA's tables are in inches, and the program works in mm, so the cases convert with this.
constexpr double kInch = 25.4;  // mm
// 1 lb/(ft·s²) in kg/(m·s²): the pound and the foot as defined.
constexpr double kPoundPerFootSecond2 = 0.45359237 / 0.3048;

// Loaded once with no file given, shared by all tests here.
const Tema& BuiltIn() {
  static const Tema values = LoadTema(std::nullopt);
  return values;
}

// Lower ends of the bands are included (5.5, 15.5), 15.49 stays in the first band, and 5.4 and
// 100.6 lie outside; rodInches is 0 where there is no band and is never checked.
TEST(TemaValues, TieRodsByNominalShellDiameter) {
  const struct {
    double shellInches;  // inside diameter
    std::optional<int> count;
    double rodInches;
  } cases[] = {
      {5.4, std::nullopt, 0}, {5.5, 4, 0.375}, {6, 4, 0.375},   {15, 4, 0.375},  {15.49, 4, 0.375}, {15.5, 6, 0.375},
      {23.25, 6, 0.375},      {27, 6, 0.375},  {28, 6, 0.5},    {33, 6, 0.5},    {34, 8, 0.5},      {48, 8, 0.5},
      {49, 10, 0.5},          {60, 10, 0.5},   {61, 12, 0.625}, {100, 12, 0.625}, {100.6, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    // TieRods takes the diameter in mm: 15.5 in is 393.7 mm.
    const std::optional<TieRodsByShellTable::Band> band = BuiltIn().TieRods(c.shellInches * kInch);
    // ASSERT stops the case before a missing band would be dereferenced.
    ASSERT_EQ(band.has_value(), c.count.has_value()) << c.shellInches;
    if (!band) continue;
    EXPECT_EQ(band->count, *c.count) << c.shellInches;
    EXPECT_DOUBLE_EQ(band->diameter, c.rodInches * kInch) << c.shellInches;
  }
  // A metric shell: DN 800 is 31.5 in inside, nominal 31.
  EXPECT_EQ(NominalShellInches(800), 31);
  // Nominal 31 in lies between the 28 and 33 rows, so the count is 6.
  EXPECT_EQ(BuiltIn().TieRods(800)->count, 6);
}

// 1500 × 0.45359237 / 0.3048 ≈ 2232.25 and 500 × that factor ≈ 744.08; the 0.5 tolerance admits
// the stored rounded values, which the exact checks then pin.
TEST(TemaValues, ImpingementLimitsAreRcb46sInSiUnits) {
  const ImpingementRule& rule = BuiltIn().impingement;
  EXPECT_NEAR(rule.neededAboveRhoV2SinglePhase, 1500 * kPoundPerFootSecond2, 0.5);
  EXPECT_NEAR(rule.neededAboveRhoV2OtherLiquids, 500 * kPoundPerFootSecond2, 0.5);
  EXPECT_DOUBLE_EQ(rule.neededAboveRhoV2SinglePhase, 2232);
  EXPECT_DOUBLE_EQ(rule.neededAboveRhoV2OtherLiquids, 744);
}

// With an empty table, every size takes 1.25·d0, e.g. 25 → 31.25 and 19.05 → 23.8125.
TEST(TemaValues, PitchIsOneAndAQuarterDiametersWithQuarterInchCleaningLanes) {
  // The common tube sizes in inches, and metric ones: no table, one rule.
  for (const double d0 : {0.625 * kInch, 0.75 * kInch, kInch, 1.25 * kInch, 1.5 * kInch, 19.0, 25.0, 38.0}) {
    EXPECT_DOUBLE_EQ(BuiltIn().MinimumPitch(d0), 1.25 * d0) << d0;
  }
  EXPECT_TRUE(BuiltIn().minimumPitch.rows.empty());
  // A quarter inch is 6.35 mm.
  EXPECT_DOUBLE_EQ(BuiltIn().mechanicalCleaning.minimumLigament, 0.25 * kInch);
}

TEST(TemaValues, PracticeWhereTemaGivesNoNumber) {
  // 1.5·d0: 19.05 → 28.575.
  EXPECT_DOUBLE_EQ(BuiltIn().UBendMinimumRadius(0.75 * kInch), 1.5 * 0.75 * kInch);
  EXPECT_TRUE(BuiltIn().uBend.rows.empty());
  // d0 plus a quarter inch: 23.8125 + 6.35 = 30.1625.
  EXPECT_DOUBLE_EQ(BuiltIn().PassLaneWidth(0.9375 * kInch), 0.9375 * kInch + 0.25 * kInch);
  const struct {
    BundleHead head;
    double Ds, clearance;
  } cases[] = {
      {BundleHead::FixedTubeSheet, 100, 12},          {BundleHead::FixedTubeSheet, 700, 13.5},
      {BundleHead::FixedTubeSheet, 1200, 15},         {BundleHead::FixedTubeSheet, 3000, 15},
      {BundleHead::UTube, 700, 13.5},                 {BundleHead::SplitRingFloatingHead, 200, 40},
      {BundleHead::SplitRingFloatingHead, 700, 65},   {BundleHead::SplitRingFloatingHead, 1500, 90},
      {BundleHead::PullThroughFloatingHead, 700, 95}, {BundleHead::PackedFloatingHead, 700, 38},
  };
  for (const auto& c : cases) {
    // The head is cast to int because the enum can't be streamed as it is.
    EXPECT_DOUBLE_EQ(BuiltIn().BundleClearance(c.head, c.Ds), c.clearance) << static_cast<int>(c.head) << " " << c.Ds;
  }
}

// When the second argument is true, the result is always UTube, whatever the first; the first
// alone gives a fixed tube sheet, and neither gives a split-ring floating head.
TEST(TemaValues, TheProgramsHeadTypesAmongTemas) {
  EXPECT_EQ(BundleHeadOf(true, false), BundleHead::FixedTubeSheet);
  EXPECT_EQ(BundleHeadOf(false, false), BundleHead::SplitRingFloatingHead);
  EXPECT_EQ(BundleHeadOf(false, true), BundleHead::UTube);
  EXPECT_EQ(BundleHeadOf(true, true), BundleHead::UTube);
}

// Each source is checked by length only, as for GB 151.
TEST(TemaValues, EveryTableNamesItsSource) {
  const Tema& v = BuiltIn();
  for (const std::string* source :
       {&v.minimumPitch.source, &v.minimumPitch.otherDiametersSource, &v.mechanicalCleaning.source, &v.tieRods.source,
        &v.passLanes.source, &v.uBend.source, &v.uBend.otherDiametersSource, &v.impingement.source,
        &v.impingement.setBackSource, &v.impingement.neededSource, &v.bundleClearance.source,
        &v.bundleClearance.headTypesSource}) {
    EXPECT_GT(source->size(), 20u);
  }
}

}  // namespace
}  // namespace ruvo::standards
