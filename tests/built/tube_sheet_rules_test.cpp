// The GB 151 and TEMA values the tube sheet is built by.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "built/tube_sheet_rules.h"
#include "standards/gb151.h"
#include "standards/standards_data.h"

namespace ruvo {
namespace {

// The cases show the diameter bands for d0: nothing below 10 mm, 10 mm for 10 to 14, 12 mm from 16
// up to 24.9, 16 mm from 25 through 57, and nothing at 60. The shell DN of 600 stays fixed so that
// only d0 changes.
TEST(TubeSheetRules, TieRodDiameterByTubeDiameter) {
  const std::pair<double, std::optional<double>> cases[] = {
      {9, std::nullopt}, {10, 10}, {14, 10}, {16, 12}, {19, 12}, {24.9, 12}, {25, 16}, {57, 16}, {60, std::nullopt}};
  for (const auto& [d0, diameter] : cases) EXPECT_EQ(StandardTubeSheetRules().TieRodDiameter(d0, 600), diameter) << d0;
}

// The cases sit at the band edges: 399 and 400 both give 4, 899 and 900 both give 6, 5999 is still
// in the table, and 6000 is past it. A 14 mm rod falls between columns and takes 12 mm's count of
// 14. An 8 mm rod is thinner than every column and gets no count.
TEST(TubeSheetRules, LeastNumberByShellAndDiameterAtTheBandLimits) {
  struct Case {
    double DN, diameter;
    std::optional<int> least;
  };
  const Case cases[] = {
      {399, 16, 4},   {400, 16, 4},   {800, 16, 6},   {899, 16, 6},  {900, 16, 6},  {1600, 12, 14},
      {1600, 10, 18}, {1600, 14, 14}, {1600, 20, 10},  {5999, 10, 178}, {6000, 10, std::nullopt},
      {800, 8, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardTubeSheetRules().MinimumTieRods(c.DN, c.diameter), c.least) << c.DN << " / " << c.diameter;
  }
}

// The rules are the data file's values, not a copy of them: a corrected value is the one used.
TEST(TubeSheetRules, FollowTheValuesTheyAreGiven) {
  standards::Gb151 values = standards::Gb151Values();
  values.tieRodCount.columns.back().counts[2] = 8;  // 16 mm rods, 700 <= DN < 900
  values.tieRodDiameter.bands.back().diameter = 18;
  values.dummyTubes.everyPitchesFrom = 3;
  values.dummyTubes.everyPitchesTo = 7;
  values.dummyTubes.everyPitchesDefault = 4;
  values.impingement.plateMarginOverNozzle = 60;
  values.impingement.setBackFraction = 0.3;
  values.impingement.neededAboveRhoV2SinglePhase = 4000;
  values.impingement.neededAboveRhoV2OtherLiquids = 1500;
  // The rules are built from the edited copy, so each expectation below that differs from the
  // standard value shows the edit being read.
  const Gb151TubeSheetRules rules(values);
  EXPECT_EQ(rules.MinimumTieRods(800, 16), 8);
  EXPECT_EQ(rules.MinimumTieRods(800, 18), 8);  // past the thickest column: that column
  // Only the last diameter band is edited, and d0 = 25 falls in it, so the 16 mm from the first
  // test becomes 18.
  EXPECT_EQ(rules.TieRodDiameter(25, 600), 18);
  const DummyTubeSpacing spacing = rules.DummyTubes();
  EXPECT_EQ(spacing.least, 3);
  EXPECT_EQ(spacing.most, 7);
  EXPECT_EQ(spacing.usual, 4);
  EXPECT_EQ(rules.ImpingementPlateMargin(), 60);
  // Rules built without values keep the data file's margin, which shows the edit changed a copy
  // and not the shared values.
  EXPECT_EQ(StandardTubeSheetRules().ImpingementPlateMargin(), 50);
  EXPECT_EQ(rules.ImpingementSetBackFraction(), 0.3);
  EXPECT_EQ(StandardTubeSheetRules().ImpingementSetBackFraction(), 0.25);
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::Clean), 4000);
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::Liquid), 1500);
  // Only the clean and liquid thresholds were edited; under these values two-phase flow gets no
  // ρv² threshold.
  EXPECT_EQ(rules.ImpingementNeededAbove(NozzleFluid::TwoPhase), std::nullopt);
}

// TEMA's holes from tema.json's inches, converted exactly: the tube sheet's standard fit (RCB-7.21),
// whatever the bundle's class; the baffles' holes (RCB-4.2) and clearance in the shell (RCB-4.3).
TEST(TubeSheetRules, TemaHolesInTheSheetAndTheBaffles) {
  // The expectations are written in inches times 25.4, so the rules' millimetre values must equal
  // the converted table values exactly.
  constexpr double in = 25.4;
  const TemaTubeSheetRules rules(standards::Gb151Values(), standards::TemaValues());
  // 25 mm is not one of the tabulated inch sizes, so it gets no hole.
  const std::pair<double, std::optional<HoleSize>> holes[] = {
      {0.625 * in, HoleSize{0.635 * in, 0.002 * in, 0.004 * in}}, {0.75 * in, HoleSize{0.76 * in, 0.002 * in, 0.004 * in}},
      {1 * in, HoleSize{1.012 * in, 0.002 * in, 0.004 * in}},     {1.5 * in, HoleSize{1.518 * in, 0.003 * in, 0.007 * in}},
      {25, std::nullopt},
  };
  for (const auto& [d0, hole] : holes) {
    // Class 1 and class 2 must give the same hole, because the sheet's standard fit does not
    // depend on the bundle's class.
    EXPECT_EQ(rules.TubeHole(d0, 1), hole) << d0;
    EXPECT_EQ(rules.TubeHole(d0, 2), hole) << d0;
  }
  const BaffleHoleRule baffles = rules.BaffleHoles();
  const struct {
    double d0;
    std::optional<double> span;
    double clearance;
  } spans[] = {{0.75 * in, std::nullopt, in / 32}, {0.75 * in, 36 * in, in / 32}, {0.75 * in, 1000, in / 64},
               {1.25 * in, 1000, in / 64},        {1.5 * in, 1000, in / 32}};
  // The clearance depends on d0 and the unsupported span. A 3/4 in tube gets 1/32 in with no span
  // or a 36 in span, and 1/64 in at 1000 mm. At 1000 mm a 1.25 in tube still gets 1/64 in, but a
  // 1.5 in tube goes back to 1/32 in.
  for (const auto& c : spans) EXPECT_EQ(baffles.TubeClearance(c.d0, c.span), c.clearance) << c.d0;
  EXPECT_EQ(StandardTubeSheetRules().BaffleHoles().TubeClearance(57, 1000), 0.7);  // GB 151: by span only
  const std::pair<double, std::optional<double>> shells[] = {
      {8 * in, in / 8}, {20 * in, 3 * in / 16}, {40 * in, in / 4}, {60 * in, 5 * in / 16}, {3000, std::nullopt}};
  // The shell-to-baffle clearance steps up with Ds, and 3000 mm lies past the table, so it has
  // none.
  for (const auto& [Ds, clearance] : shells) EXPECT_EQ(rules.BaffleClearance(Ds), clearance) << Ds;
}

}  // namespace
}  // namespace ruvo
